/*
 * A press stores the place and time, and the release measures the stroke from them and leaves a
 * direction for Drive to consume. A stroke that is too short or too slow leaves the direction as
 * it was.
 */
#include "screens/widgets/swipe_detector.h"

namespace ember {
namespace {

// The stroke is in display pixels, with y down.
SwipeDirection DirectionOf(Vec2 stroke) {
  const Vec2 unit = Normalized(stroke);
  // The cosine of 30 degrees is about 0.87: a stroke of (30, 10) has unit x 0.95 and goes right,
  // while (30, 30) has 0.71 on both axes and gives None.
  const float nearAxis = std::cos(Radians(SwipeDetector::mAngleRange));
  if (std::abs(unit.x) > nearAxis) return unit.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  if (std::abs(unit.y) > nearAxis) return unit.y < 0 ? SwipeDirection::Up : SwipeDirection::Down;
  return SwipeDirection::None;
}

}  // namespace

void SwipeDetector::FixedUpdate() {
  if (StartTrigger()) {
    mStartPosition = Use<Input>().PointerPressPosition();
    mSwipeStartTime = Time::Now();
  }
  // The tap that opened this screen may end here without having begun here.
  if (!EndTrigger() || !mStartPosition) return;
  const Vec2 stroke = GetPosition() - *mStartPosition;
  mStartPosition.reset();
  const float length = glm::length(stroke);
  // A stroke of 60 pixels has to end in less than 0.6 seconds.
  if (length > mMinSwipeDist && length > mMinVelocity * (Time::Now() - mSwipeStartTime)) {
    Direction = DirectionOf(stroke);
  }
}

void CarouselControls::Drive(Carousel& carousel) const {
  // Taking the direction resets it, so one swipe moves the carousel once.
  const SwipeDirection swipe = std::exchange(detector->Direction, SwipeDirection::None);
  if (swipe == SwipeDirection::Left) carousel.SwipeLeft();
  if (swipe == SwipeDirection::Right) carousel.SwipeRight();
  leftButton->Object().SetActive(!carousel.CantSwipeLeft());
  rightButton->Object().SetActive(!carousel.CantSwipeRight());
}

}  // namespace ember
