/*
 * Converts between world positions and screen pixels by way of art units, as seen from the camera
 * enabled last, or from the art origin without one.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/display.h"

namespace ember {
namespace {

Ref<Camera> mainCamera;

}  // namespace

Ref<Camera> Camera::Main() { return mainCamera; }

void Camera::OnEnable() { mainCamera = this; }

// The layout's height spans `viewHeight` world units, so halving that doubles the scale; it must
// not be zero.
float Camera::ArtScale(float viewHeight) {
  return Use<Display>().PixelsPerLayoutUnit() * kLayoutSize.y / (viewHeight * kArtPerWorldUnit);
}

Affine Camera::ArtToScreen() {
  const Display& display = Use<Display>();
  const float scale = ArtScale(mainCamera ? mainCamera->viewHeight : kDefaultHeight);
  // The camera's pose shakes the view.
  const Vec2 centre =
      mainCamera ? WorldToArt(Vec2{mainCamera->Position()}) + mainCamera->Object().pose.offset
                 : Vec2{0};
  // Brings the centre to mid-display: 800 pixels wide, at scale 2, art x 100 as centre lands on
  // 400 - 200 + 200 = 400.
  return Affine::From(Vec2{display.size} / 2.0f - centre * scale, 0, Vec2{scale});
}

Vec2 Camera::WorldToScreen(const Vec3& position) {
  return ArtToScreen() * WorldToArt(Vec2{position});
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) { return ArtToWorld(ArtToScreen().Unplace(pixel)); }

}  // namespace ember
