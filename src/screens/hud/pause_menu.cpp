/*
 * Pauses and resumes play, opens the pause menu, and leads from it to other scenes. PausesGame
 * shares one count among the open pages: opening a page adds to it, closing one takes from it, and
 * play resumes at zero. The menu panel uses that component, while leaving for another scene
 * resumes play directly.
 */
#include "screens/hud/pause_menu.h"

#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "game_state/startup/scenes.h"
#include "platform/audio/audio_source.h"
#include "screens/online_play.h"

namespace ember {

void PausesGame::OnEnable() {
  ++*_holders;
  GameData::SetPause(true);
}

void PausesGame::OnDisable() {
  if (--*_holders == 0) GameData::SetPause(false);
}

void pause::Start() {
  ShowSoundSwitch();
  GameData::OnSoundsEnabled.Subscribe(*this, [](bool on) { AudioListener::SetVolume(on ? 1 : 0); });
}

void pause::PauseButton() {
  if (std::exchange(pauseMenu, true)) return;
  // Set before the panel opens: in a match the component stays off, so its OnEnable does not pause
  // the game.
  pausePanel->Get<PausesGame>()->SetEnabled(!GameData::Multiplayer());
  pausePanel->SetActive(true);
}

void pause::notpauseButton() {
  if (std::exchange(pauseMenu, false)) pausePanel->SetActive(false);
}

void pause::Unpause() { GameData::SetPause(false); }

void pause::menu() { Leave(Scenes::MENU); }

void pause::level_selection() { Leave(Scenes::LEVEL_SELECTION); }

void pause::Leave(std::string_view scene) {
  if (GameData::Multiplayer()) {
    Use<OnlinePlay>().LeaveMatchFlow();
    GameData::SetMultiplayer(false);
  }
  LoadingScreen::LoadScene(scene, true);
  Unpause();
}

void pause::sound() {
  GameData::SetSoundsEnabled(!GameData::SoundsEnabled());
  ShowSoundSwitch();
}

void pause::ShowSoundSwitch() {
  sprite_button_sound->sprite = sprite_s[GameData::SoundsEnabled() ? 0 : 1];
}

}  // namespace ember
