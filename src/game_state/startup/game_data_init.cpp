/*
 * Prepares the saved state at the start and chooses the scene that follows. On a first run the
 * defaults are written before loading, since the load reads the switches back from the store.
 * `Preload` then decides by the saved name and the loaded mount.
 */
#include "game_state/startup/game_data_init.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/startup/loading_screen.h"
#include "platform/app/uncaught.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/display.h"
#include "platform/text/unicode.h"

namespace ember {
namespace {

constexpr int kFirstCoins = 200;
constexpr std::string_view kFirstName = "Player";

}  // namespace

void GameDataInit::OnCreate() {
  LogUncaughtExceptions();
  Use<Display>().keepAwake = true;
  // The flag is static, so only the first instance keeps its object across scenes; the rest of the
  // method runs for later ones too.
  if (!std::exchange(*_init, true)) Object().KeepAcrossScenes();

  if (!GameData::Init()) WriteFirstRunDefaults();
  GameData::Load();
  AudioListener::SetVolume(GameData::SoundsEnabled() ? 1 : 0);
  // If the saved id led to no rider, the default one is chosen and its id saved.
  GameData::SetCharacter(GameData::Character() ? GameData::Character() : defaultCharacter);
  // Gives the name its key. The store has no null text, so `defaultPlayerName` never stands in.
  GameData::SetPlayerName(GameData::PlayerName());
  FirebaseHelper::SetGoogleAnalytics(TryUse<HitAnalytics>());
}

void GameDataInit::WriteFirstRunDefaults() const {
  for (const Ref<MountInfo>& mount : availableMounts) mount->Settings().SetAvailable(true);
  GameData::SetInit(true);
  GameData::SetCoins(kFirstCoins);
  GameData::SetPlayerLevel(1);
  GameData::SetMusicEnabled(true);
  GameData::SetSoundsEnabled(true);
}

void GameDataInit::OnQuit() {
  if (HitAnalytics* hits = FirebaseHelper::GoogleAnalytics()) hits->Dispatch();
  GameData::Save();
}

void Preload::Start() {
  if (!redirect) return;
  const std::string name = GameData::PlayerName();
  // The placeholder is longer than a name may be, so it reads cut.
  if (name.empty() || name == FirstLetters(kPlaceholderName, GameData::kNameLetters)) {
    // Saved before the selection opens, so the next start passes this branch and goes on to the
    // mount check.
    GameData::SetPlayerName(kFirstName);
    LoadingScreen::LoadScene(Scenes::FIRST_CHARACTER_SELECTION, true);
  } else if (!GameData::Mount()) {
    LoadingScreen::LoadScene(Scenes::FIRST_MOUNT_SELECTION, true);
  } else {
    LoadingScreen::LoadScene(redirectScene, true);
  }
}

}  // namespace ember
