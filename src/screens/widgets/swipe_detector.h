#pragma once

#include "platform/ui/button.h"
#include "screens/widgets/carousel.h"

namespace ember {

enum class SwipeDirection { None, Left, Right, Up, Down };

// Turns a quick stroke of the first finger into a direction. A stroke that begins on a button below
// its object does not press that button.
class SwipeDetector final : public PointerHandler {
 public:
  static constexpr float mAngleRange = 30;    // Degrees from an axis.
  static constexpr float mMinSwipeDist = 20;  // Pixels.
  static constexpr float mMinVelocity = 100;  // Pixels a second.

  // For buttons that stand in for a swipe.
  void OnSwipeLeft() { Direction = SwipeDirection::Left; }
  void OnSwipeRight() { Direction = SwipeDirection::Right; }
  void OnSwipeTop() { Direction = SwipeDirection::Up; }
  void OnSwipeBottom() { Direction = SwipeDirection::Down; }

  bool StartTrigger() const { return Use<Input>().PointerPressed(); }
  bool EndTrigger() const { return Use<Input>().PointerReleased(); }
  Vec2 GetPosition() const { return Use<Input>().PointerPosition(); }

  // Stays until its reader sets it back.
  SwipeDirection Direction = SwipeDirection::None;

 private:
  void FixedUpdate() override;
  bool TakesDrags() const override { return true; }

  std::optional<Vec2> mStartPosition;
  float mSwipeStartTime = 0;
};

// What moves a screen's carousel: swipes, and an arrow on each side that has a card.
struct CarouselControls {
  // Call it in every frame.
  void Drive(Carousel& carousel) const;

  Ref<SwipeDetector> detector;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
};

}  // namespace ember
