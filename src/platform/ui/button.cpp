/*
 * Turns fingers and a shortcut into a pressed look and into clicks. Finger events keep a count,
 * from which `Update` derives the pressed state, together with the shortcut and `interactable`.
 * Clicks of either kind go through the virtual `Click`, where a toggle changes its state before
 * `Clicked` is raised.
 */
#include "platform/ui/button.h"

#include "platform/ui/image.h"

namespace ember {

void Button::Confine(Placement& placement) {
  constexpr float kSink = 3;
  constexpr float kShrink = 0.97f;
  constexpr Color kShade{0.9f, 0.9f, 0.9f};
  if (!_pressed) return;
  placement.toScreen = placement.toScreen * Affine::From({0, kSink}, 0, Vec2{kShrink});
  placement.tint = placement.tint * kShade;
}

void Button::Update() {
  const Input& input = Use<Input>();
  const bool hasShortcut = !shortcut.empty();
  ShowPressed(interactable && (_fingers > 0 || (hasShortcut && input.Held(shortcut))));
  if (_greyed == interactable) {
    _greyed = !interactable;
    if (const Ref<Image> image = Get<Image>()) image->grey = _greyed;
  }
  if (interactable && hasShortcut && input.Pressed(shortcut) && IsReachable()) Click();
}

void Button::OnDisable() {
  _fingers = 0;
  ShowPressed(false);
}

void Button::OnPointerDown(Vec2) {
  ++_fingers;
  if (interactable && firesOnPress) Click();
}

// `OnDisable` may have reset the count with a finger still down, whose lift must not make it
// negative.
void Button::OnPointerUp() { _fingers = std::max(0, _fingers - 1); }

void Button::OnClick() {
  if (interactable && !firesOnPress) Click();
}

void Button::ShowPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) == pressed || !pressedSprite) return;
  const Ref<Image> image = Get<Image>();
  if (!image) return;
  if (pressed) {
    _releasedSprite = std::exchange(image->sprite, pressedSprite);
  } else if (image->sprite == pressedSprite) {
    // If other code has set another sprite meanwhile, that one stays.
    image->sprite = _releasedSprite;
  }
}

void Toggle::SetOn(bool on) {
  if (std::exchange(_on, on) == on) return;
  ShowMarks();
  for (const Ref<Toggle>& rival : rivals) {
    if (on && rival) rival->SetOn(false);
  }
  Changed.Raise(on);
}

void Toggle::Click() {
  // With rivals this is always true, so tapping a toggle that is on changes nothing but still
  // raises `Clicked`.
  SetOn(!_on || !rivals.empty());
  Button::Click();
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(_on);
  if (offMark) offMark->SetActive(!_on);
}

}  // namespace ember
