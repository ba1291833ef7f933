/*
 * Scrolls the content by changing its x position. Finger moves shift it at once, wheel steps only
 * add velocity, and LateUpdate then measures or applies that velocity and keeps the content within
 * its ends.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/time.h"

namespace ember {
namespace {

constexpr float kFriction = 4;    // A second.
constexpr float kFollowing = 20;  // How quickly the velocity takes on the finger's.
constexpr float kWheelSpeed = 600;

}  // namespace

float ScrollView::HandleSize() const {
  const float width = content->Bounds().Size().x;
  return width > 0 ? std::min(1.0f, Get<Rect>()->Bounds().Size().x / width) : 1;
}

void ScrollView::OnPointerDown(Vec2 position) {
  _held = true;
  _fingerX = Get<Rect>()->FromScreen(position).x;
  velocity = 0;
  Dragging.Raise(true);
}

void ScrollView::OnPointerDrag(Vec2 position) {
  const float x = Get<Rect>()->FromScreen(position).x;
  content->position.x += x - std::exchange(_fingerX, x);
}

void ScrollView::OnPointerUp() {
  _held = false;
  Dragging.Raise(false);
}

void ScrollView::OnWheel(float steps) { velocity += steps * kWheelSpeed; }

void ScrollView::LateUpdate() {
  const float delta = Time::RealDelta();
  float& x = content->position.x;
  if (_held && delta > 0) {
    // While held, the drag has already moved x, so the velocity is only measured here, ready for
    // the release. A 0.01 second frame takes on a fifth of the difference.
    velocity = Lerp(velocity, (x - _lastX) / delta, kFollowing * delta);
  } else {
    velocity *= inertia ? std::exp(-kFriction * delta) : 0;
    x += velocity * delta;
  }
  const float hidden = content->Bounds().Size().x - Get<Rect>()->Bounds().Size().x;
  // Content 1000 wide in a view of 600 may run from -400 to 0. Narrower content stays at 0, and
  // hitting an end stops the motion.
  _lastX = std::clamp(x, -std::max(hidden, 0.0f), 0.0f);
  if (_lastX != x) velocity = 0;
  x = _lastX;
}

}  // namespace ember
