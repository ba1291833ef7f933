/*
 * Holds a virtual button while its finger count, kept at zero or above, is positive, and tints its
 * image.
 */
#include "level_play/player/game_button.h"

#include "platform/input/input.h"

namespace ember {

void GameButton::SetFingers(int fingers) {
  _fingers = std::max(fingers, 0);
  Use<Input>().SetButton(ButtonName, _fingers > 0);
  if (TargetImage) TargetImage->color = _fingers > 0 ? Pressed : Released;
}

}  // namespace ember
