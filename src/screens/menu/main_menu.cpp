/*
 * Fills the main menu from GameData and sends the player to the other scenes. Shared state that
 * the next scene needs, such as the multiplayer flag or the scene to return to, is set before the
 * load starts. CurrentState is shared with the daily reward panel, and keeps the back key from
 * asking to quit while that panel is open. A second component greets a rise in level.
 */
#include "screens/menu/main_menu.h"

#include "game_state/ext_utils.h"
#include "game_state/startup/loading_screen.h"
#include "screens/audio/context_music.h"
#include "screens/mounts/mount_screen.h"
#include "screens/online_play.h"
#include "screens/widgets/back_key.h"

namespace ember {
namespace {

// Both directions lead back to the menu, so neither is left over from an earlier trip.
void Visit(std::string_view scene) {
  GameData::SetNextScene(Scenes::MENU);
  GameData::SetPrevScene(Scenes::MENU);
  LoadingScreen::LoadScene(scene, true);
}

}  // namespace

void MainMenuController::RunSinglePlayer() {
  GameData::SetMultiplayer(false);
  Use<OnlinePlay>().LeaveMatchFlow();
  LoadingScreen::LoadScene(Scenes::LEVEL_SELECTION, true);
}

void MainMenuController::RunMultiplayer() {
  Use<OnlinePlay>().CheckMapUpdates();
  GameData::SetMultiplayer(true);
  LoadingScreen::LoadScene(Scenes::LEVEL_SKIN_SELECTION, true);
}

void MainMenuController::OpenMountScreen() {
  // The flag is static and SelectSkin clears it for the same scene, so it has to be set on each
  // visit.
  MountScreenController::SelectMountOption = true;
  Visit(Scenes::MOUNT_SCREEN);
}

void MainMenuController::OpenShop() { Visit(Scenes::SHOP); }

void MainMenuController::OpenCharacterScreen() {
  GameData::SetAudioContext(MusicContexts::kMenu);
  LoadingScreen::LoadScene(Scenes::CHARACTER_SCREEN, true);
}

void MainMenuController::StartMultiplayerGame() {
  LoadingScreen::LoadScene(Scenes::MULTIPLAYER_SCENE, true);
}

void MainMenuController::OpenSettings() { ExtUtils::Enable(Options); }

void MainMenuController::OpenExitGameScreen() {
  if (CurrentState == State::Main) ExtUtils::Enable(ExitGameScreen);
}

void MainMenuController::CloseExitGameScreen() { ExtUtils::Disable(ExitGameScreen); }

void MainMenuController::OnEndEditPlayerNameHandler(const std::string& name) {
  GameData::SetPlayerName(name);
}

Routine MainMenuController::WaitAndQuit(std::function<void()> cb) {
  constexpr RealSeconds kStep{0.1f};
  constexpr int kSteps = 30;
  int left = kSteps;
  // At most 30 waits of 0.1 s, about 3 seconds in all. The loop stops early once the player is
  // signed out, and cb runs in either case.
  for (; left > 0 && Use<OnlinePlay>().IsSignedIn(); --left) co_await kStep;
  if (left == 0) Log::Debug("Выход из приложения после разлогирования от Google Play Services");
  cb();
}

void MainMenuController::OnCreate() {
  Object().Add<BackKeyListener>([this] { OpenExitGameScreen(); });
}

void MainMenuController::Start() {
  GameData::SetAudioContext(MusicContexts::kMenu);
  ContextMusic::FollowScenes();
  playerName->EditEnded.Subscribe(*this,
                                  [this](const auto& name) { OnEndEditPlayerNameHandler(name); });
  // Without a mount the avatar keeps the sprite it has.
  if (const auto mount = GameData::Mount()) mountAvatar->sprite = mount->avatar;
  characterAvatar->sprite = GameData::Character()->smallAvatar;
  playerName->SetValue(GameData::PlayerName());
  coins->SetNumber(GameData::Coins());
  gems->SetNumber(GameData::Gems());
}

void LevelUpController::Start() {
  const int level = GameData::PlayerLevel();
  // The first menu only records the level. If 4 was recorded and the player is now at 5, the popup
  // opens; a rise to 7 also opens it just once.
  if (_levelSeen != 0 && level > _levelSeen) ExtUtils::Enable(LevelUpScreen);
  _levelSeen = level;
}

}  // namespace ember
