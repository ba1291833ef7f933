/*
 * Works out where widgets lie. A canvas starts a fresh placement in display pixels, and each
 * rectangle below it moves the origin to its own pivot. Sizes come from the parent's bounds
 * through AnchorBox, so a lookup climbs the hierarchy up to a canvas or an object without a
 * rectangle.
 */
#include "platform/ui/rect.h"

#include "platform/graphics/display.h"

namespace ember {

void Canvas::Confine(Placement& placement) {
  constexpr int kAboveTheWorld = 10000;
  constexpr int kRoomForLifting = 10;
  const Display& display = Use<Display>();
  const float scale = display.PixelsPerLayoutUnit();
  placement = {.toScreen = Affine::From(Vec2{0}, 0, Vec2{scale}),
               .baseScale = scale,
               .clip = {Vec2{0}, Vec2{display.size}},
               .tint = placement.tint,
               .order = kAboveTheWorld + order * kRoomForLifting,
               .flat = true};
}

Box Rect::Bounds() const {
  const Vec2 full = AnchorBox().Size() + size;
  // A 200x100 rectangle with a central pivot runs from (-100, -50) to (100, 50).
  return {-pivot * full, (1.0f - pivot) * full};
}

Box Rect::ScreenBounds() const { return PlacementOf(Object()).toScreen.Bounds(Bounds()); }

Vec2 Rect::FromScreen(Vec2 pixel) const { return PlacementOf(Object()).toScreen.Unplace(pixel); }

void Rect::Arrange(Placement& placement) {
  const Box anchors = AnchorBox();
  placement.toScreen.origin =
      placement.toScreen * (anchors.min + anchors.Size() * pivot + position);
}

void Rect::Confine(Placement& placement) {
  if (clips) placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(Bounds()));
}

Box Rect::AnchorBox() const {
  Box outer;
  if (const Ref<GameObject> parent = Object().Parent()) {
    if (parent->Get<Canvas>()) {
      outer.max = Use<Display>().LayoutSize();
    } else if (const Ref<Rect> rect = parent->Get<Rect>()) {
      outer = rect->Bounds();
    }
  }
  return {outer.min + outer.Size() * anchorMin, outer.min + outer.Size() * anchorMax};
}

}  // namespace ember
