#pragma once

#include <memory>

#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/rect.h"

namespace ember {

// Shows a drawing in its object's `Rect`.
class Image final : public Visual {
 public:
  // A drawing with borders is always stretched.
  enum class Fit { Inside, Cover, Stretch };

  explicit Image(Sprite sprite = {}, Fit fit = Fit::Inside) : sprite(sprite), fit(fit) {}
  // A plain colour.
  explicit Image(Color color) : color(color), solid(true) {}

  void Draw(Painter& painter) override;

  Sprite sprite;
  Fit fit = Fit::Inside;
  Color color;
  bool solid = false;
  bool grey = false;           // The grey material.
  bool blocksPointer = false;  // For panels and dimmers: what lies behind cannot be pressed.
};

// Shows pixels, such as a video's, stretched over its object's `Rect`.
class RawImage final : public Visual {
 public:
  void Draw(Painter& painter) override;

  std::shared_ptr<const Picture> picture;
  Color color;
};

}  // namespace ember
