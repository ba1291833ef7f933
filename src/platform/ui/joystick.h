#pragma once

#include "platform/ui/pointers.h"

namespace ember {

// The on-screen stick, which feeds the axes "Horizontal" and "Vertical". Its knob also shows what
// the keys are doing.
class Joystick final : public PointerHandler {
 public:
  // In display pixels.
  Vec2 StickPosition() const { return knob->ScreenBounds().Centre(); }

  Ref<Rect> knob;    // A child, anchored in the middle.
  float reach = 70;  // Layout units from the middle to a full push.

 private:
  void OnPointerDown(Vec2 position) override { OnPointerDrag(position); }
  void OnPointerDrag(Vec2 position) override;
  void OnPointerUp() override { Use<Input>().SetStick(Vec2{0}); }
  void OnDisable() override { OnPointerUp(); }
  void Update() override;
};

}  // namespace ember
