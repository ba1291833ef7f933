/*
 * Turns a finger's distance from the middle into stick axes, and places the knob from the
 * resulting input.
 */
#include "platform/ui/joystick.h"

namespace ember {

void Joystick::OnPointerDrag(Vec2 position) {
  if (!IsActiveAndEnabled()) return;
  const Ref<Rect> rect = Get<Rect>();
  const Vec2 push = (rect->FromScreen(position) - rect->Bounds().Centre()) / reach;
  // Dividing by at least 1 caps long pushes at length 1 and leaves short ones alone: (3, 4)
  // becomes (0.6, -0.8).
  Use<Input>().SetStick(Vec2{push.x, -push.y} / std::max(1.0f, glm::length(push)));
}

void Joystick::Update() {
  const Input& input = Use<Input>();
  knob->position =
      Vec2{input.Axis(Controls::kHorizontal), -input.Axis(Controls::kVertical)} * reach;
}

}  // namespace ember
