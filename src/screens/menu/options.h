#pragma once

#include "game_state/game_types.h"
#include "platform/core/core.h"
#include "platform/ui/dropdown.h"

namespace ember {

// The options panel: language, music, sounds and the on-screen controls.
class OptionsController final : public Component {
 public:
  void GoBack();

  // Between a place in the list and what is saved.
  static int FromLanguageToID(int language);
  static int FromIDToLanguage(int id);
  static int FromInputTypeToID(InputType inputType) { return inputType == InputType::Joystick; }
  static InputType FromIDToInputType(int id);

  Ref<Dropdown> LanguageChoise;
  Ref<Toggle> MusicSwitch;
  Ref<Toggle> SoundsSwitch;
  Ref<Toggle> ControlsChooseArrows;
  Ref<Toggle> ControlsChooseJoystick;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void BindControls(Toggle& toggle, InputType type);
};

}  // namespace ember
