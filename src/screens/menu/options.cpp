/*
 * Ties the panel's widgets to the saved settings. Start gives each widget its stored value before
 * subscribing to it, so filling in the panel does not run the handlers that save. From then on a
 * change goes straight to GameData. Enabling the panel marks the menu's state as Options, and
 * GoBack, which the back key also calls, hides it and sets the state to Main.
 */
#include "screens/menu/options.h"

#include "game_state/game_data.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/localisation.h"
#include "screens/menu/main_menu.h"
#include "screens/widgets/back_key.h"

namespace ember {

void OptionsController::GoBack() {
  Object().SetActive(false);
  MainMenuController::CurrentState = MainMenuController::State::Main;
}

int OptionsController::FromLanguageToID(int language) {
  return static_cast<int>(LanguageIndex(language));
}

// An id outside the list, such as -1 or the list's own length, gives English, so the array is not
// read past its ends.
int OptionsController::FromIDToLanguage(int id) {
  return id >= 0 && id < std::ssize(kLanguages) ? kLanguages[static_cast<size_t>(id)].code
                                                : kEnglish;
}

InputType OptionsController::FromIDToInputType(int id) {
  return id == 0 ? InputType::Arrows : id == 1 ? InputType::Joystick : InputType::None;
}

void OptionsController::OnCreate() {
  Object().Add<BackKeyListener>([this] { GoBack(); });
}

void OptionsController::OnEnable() {
  MainMenuController::CurrentState = MainMenuController::State::Options;
}

void OptionsController::Start() {
  BindControls(*ControlsChooseArrows, InputType::Arrows);
  BindControls(*ControlsChooseJoystick, InputType::Joystick);

  LanguageChoise->SetValue(FromLanguageToID(GameData::CurrentLanguage()));
  LanguageChoise->Changed.Subscribe(
      *this, [](int id) { GameData::SetCurrentLanguage(FromIDToLanguage(id)); });

  MusicSwitch->SetOn(GameData::MusicEnabled());
  MusicSwitch->Changed.Subscribe(*this, GameData::SetMusicEnabled);

  SoundsSwitch->SetOn(GameData::SoundsEnabled());
  SoundsSwitch->Changed.Subscribe(*this, [](bool on) {
    GameData::SetSoundsEnabled(on);
    AudioListener::SetVolume(on ? 1 : 0);
  });
}

void OptionsController::BindControls(Toggle& toggle, InputType type) {
  toggle.SetOn(GameData::InputType() == type);
  // Only the toggle that turns on saves its type. The one turning off is ignored, so it does not
  // matter which of the two reports first.
  toggle.Changed.Subscribe(*this, [type](bool on) {
    if (on) GameData::SetInputType(type);
  });
}

}  // namespace ember
