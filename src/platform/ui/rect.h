#pragma once

#include "platform/graphics/visual.h"

namespace ember {

// Points of a rectangle, as shares of its size from the top left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTop{0.5f, 0};
inline constexpr Vec2 kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1};
inline constexpr Vec2 kBottom{0.5f, 1};
inline constexpr Vec2 kBottomRight{1, 1};
}  // namespace Anchor

// The root of a screen: a rectangle over the whole display, at least 1280x720 layout units, in
// front of the world. Below it things are drawn in the order of the hierarchy, and figures and
// particles stand at their parent's pivot with an art unit as large as a layout unit.
class Canvas final : public Visual {
 public:
  explicit Canvas(int order = 0) : order(order) {}

  void Confine(Placement& placement) override;

  int order;  // Among canvases.
};

// Lifts a part of a canvas, such as an open list, over the rest of it.
class BringToFront final : public Visual {
 public:
  void Arrange(Placement& placement) override { ++placement.order; }
};

// A widget's rectangle, anchored in its parent's, in layout units with y down. The object's scale,
// turn and pose apply about the pivot. Below an object of the world it follows that object.
class Rect final : public Visual {
 public:
  // Fills its parent.
  Rect() = default;
  // Has its middle at `position` from that point of its parent.
  Rect(Vec2 anchor, Vec2 position, Vec2 size)
      : anchorMin(anchor), anchorMax(anchor), position(position), size(size) {}

  // In the object's own coordinates, in which the pivot is (0, 0).
  Box Bounds() const;
  Box ScreenBounds() const;
  Vec2 FromScreen(Vec2 pixel) const;

  void Arrange(Placement& placement) override;
  void Confine(Placement& placement) override;

  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot = Anchor::kCentre;
  Vec2 position{0};  // Of the pivot, from the same point between the anchors.
  Vec2 size{0};      // On top of what the anchors span.
  bool clips = false;

 private:
  Box AnchorBox() const;
};

}  // namespace ember
