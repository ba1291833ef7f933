/*
 * The first instance sets the store's secret and only then reads the language, which would
 * otherwise be sought under the fallback secret. It stays across scenes and hides the overlay each
 * time a scene has loaded.
 */
#include "game_state/startup/loading_screen.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"

namespace ember {
namespace {

constexpr std::array kScenesWithOverlay{Scenes::LEVEL, Scenes::MULTIPLAYER_SCENE, Scenes::MENU,
                                        Scenes::PRELOAD};

}  // namespace

void LoadingScreen::LoadScene(std::string_view name, bool showLoadingScreen) {
  if (showLoadingScreen && Instance && std::ranges::count(kScenesWithOverlay, name) > 0) {
    ExtUtils::Enable(Instance->LoadingScreenObj);
  }
  ember::LoadScene(name);
}

void LoadingScreen::OnCreate() {
  // A later copy stops here, so the setup and the subscription happen once.
  if (Instance) return;
  ScrambledPrefs::Initialize(secret.password, secret.salt);
  const int savedLanguage = GameData::CurrentLanguage();
  GameData::SetCurrentLanguage(savedLanguage != 0 ? savedLanguage : deviceLanguage);

  Object().KeepAcrossScenes();
  Instance = *this;
  ExtUtils::Disable(LoadingScreenObj);
  Use<World>().SceneLoaded.Subscribe(
      *this, [this](const std::string&) { ExtUtils::Disable(LoadingScreenObj); });
}

void LoadingScreen::Start() {
  // Wherever the game was started, it goes through the preload scene.
  if (ActiveScene() != Scenes::PRELOAD) LoadScene(Scenes::PRELOAD, true);
}

}  // namespace ember
