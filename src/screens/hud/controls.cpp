/*
 * Shows either the joystick or the arrows, and dims the joystick when the player's character is
 * close to it on screen. The choice is applied once at the start and again on each change event;
 * the dimming is worked out anew each frame.
 */
#include "screens/hud/controls.h"

#include "game_state/game_data.h"
#include "level_play/match_link.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"
#include "platform/ui/joystick.h"

namespace ember {

void InputSwitcher::Start() {
  GameData_OnInputTypeChanged(GameData::InputType());
  GameData::OnInputTypeChanged.Subscribe(
      *this, [this](InputType type) { GameData_OnInputTypeChanged(type); });
}

void InputSwitcher::GameData_OnInputTypeChanged(InputType type) {
  // Any other type leaves both objects as they were.
  if (type != InputType::Arrows && type != InputType::Joystick) return;
  JoystickObj->SetActive(type == InputType::Joystick);
  ArrowsObj->SetActive(type == InputType::Arrows);
}

void JoystickTransparancyControl::SetTransparent(float alpha) {
  for (const Ref<Image>& image : Images) image->color.a = alpha;
}

void JoystickTransparancyControl::Update() {
  constexpr float kNear = 300;  // Layout units, so that it holds on any display.
  constexpr float kNearAlpha = 0.5f;
  constexpr float kFarAlpha = 0.8f;
  const Ref<GameObject> character = LocalCharacter();
  if (!character || !Camera::Main()) return;
  const float pixels =
      glm::distance(Camera::WorldToScreen(character->Position()), Get<Joystick>()->StickPosition());
  // The distance is in pixels, so the limit is scaled to match: at 2 pixels per layout unit, 300
  // becomes 600.
  SetTransparent(pixels < kNear * Use<Display>().PixelsPerLayoutUnit() ? kNearAlpha : kFarAlpha);
}

}  // namespace ember
