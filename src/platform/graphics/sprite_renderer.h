#pragma once

#include "platform/graphics/sprite.h"
#include "platform/graphics/visual.h"

namespace ember {

// Shows a drawing at its object.
class SpriteRenderer final : public Visual {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : sprite(sprite), order(order) {}

  void Draw(Painter& painter) override;

  Sprite sprite;
  int order;  // Added to that of any `DrawOrder` above; it outranks depth.
  Color color;
  bool flipX = false;
  bool endless = false;  // Repeats a centred drawing in all directions.
  Vec2 offset{0};        // In art units.
  Sprite frame;          // Set by a clip, and shown in place of `sprite`.
};

// Moves its object and all below it forward or back in the order of drawing.
class DrawOrder final : public Visual {
 public:
  explicit DrawOrder(int order) : order(order) {}

  void Arrange(Placement& placement) override { placement.order += placement.flat ? 0 : order; }

  int order;
};

}  // namespace ember
