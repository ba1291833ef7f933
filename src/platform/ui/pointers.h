#pragma once

#include <map>

#include "platform/input/input.h"
#include "platform/ui/rect.h"

namespace ember {

// A widget that answers fingers on its object's `Rect`, and on the blocking images below it.
// Positions are display pixels.
class PointerHandler : public Visual {
 public:
  // Whether a finger in its middle would reach it now.
  bool IsReachable();

 private:
  friend class Pointers;

  // For the finger that came down on it.
  virtual void OnPointerDown(Vec2 /*position*/) {}
  virtual void OnPointerDrag(Vec2 /*position*/) {}
  virtual void OnPointerUp() {}
  virtual void OnClick() {}
  // For any finger: one that comes down on it or slides onto it, and one that lifts or slides off.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnWheel(float /*steps*/) {}
  // True if it takes over a finger that came down on a child and then moves, as a list does.
  virtual bool TakesDrags() const { return false; }
};

// Hands each finger's events to the widget under it.
class Pointers final : public System {
 public:
  static Ref<PointerHandler> HandlerAt(Vec2 pixel);

 private:
  struct Finger {
    Vec2 start{0};
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> over;
    bool dragged = false;
  };

  void BeginFrame() override;
  void Press(const PointerEvent& event);
  void Lift(std::int64_t id);
  static void Move(Finger& finger, Vec2 position);
  static void Hover(Finger& finger, Ref<PointerHandler> handler);
  static Ref<PointerHandler> DragTakerFrom(Ref<PointerHandler> handler);

  std::map<std::int64_t, Finger> _fingers;
};

}  // namespace ember
