/*
 * Picks music in two steps that meet only in `GameData`. Loading a scene sets the audio context,
 * and a change of context makes the player look up its clip and start it.
 */
#include "screens/audio/context_music.h"

#include "game_state/startup/scenes.h"

namespace ember {
namespace {

constexpr int kMatchTunes = 3;
constexpr std::array kMenuScenes{Scenes::MENU, Scenes::LEVEL_SKIN_SELECTION, Scenes::MOUNT_SCREEN,
                                 Scenes::CHARACTER_SCREEN, Scenes::WAITING_PLAYERS};

void ChooseContext(const std::string& scene) {
  if (std::ranges::count(kMenuScenes, scene)) GameData::SetAudioContext(MusicContexts::kMenu);
  if (scene != Scenes::LEVEL && scene != Scenes::MULTIPLAYER_SCENE) return;
  const int tier = GameData::CurrentLevelTier();
  // The match tier is tested first, so it never yields a "tier" name. Tier 2 gives "tier2", and a
  // tier of zero or less leaves the context as it was.
  if (tier == GameData::kMatchTier) {
    GameData::SetAudioContext(fmt::format("multiplayer{}", Random::Range(1, kMatchTunes + 1)));
  } else if (tier > 0) {
    GameData::SetAudioContext(fmt::format("tier{}", tier));
  }
}

}  // namespace

void ContextMusic::FollowScenes() {
  // A second subscription would choose the context twice for each scene.
  if (_sceneFollower->has_value()) return;
  Use<World>().SceneLoaded.Subscribe(_sceneFollower->emplace(), ChooseContext);
}

void ContextMusic::GameData_AudioContextChanged(const ValueChangedEventArgs<std::string>& change) {
  const auto row = std::ranges::find(contexts, change.NewValue, &ContextClip::context);
  // A context without a row leaves the present tune playing.
  if (row == contexts.end()) return;
  source->clip = row->clip;
  source->Play();
}

void ContextMusic::GameData_OnGamePaused(bool pause) {
  if (source) pause ? source->Pause() : source->Resume();
}

void ContextMusic::Start() {
  // A further copy stops here, before it subscribes, so one player alone answers the signals.
  if (Instance) return;
  Instance = *this;
  Object().KeepAcrossScenes();
  GameData::AudioContextChanged.Subscribe(
      *this, [this](const auto& change) { GameData_AudioContextChanged(change); });
  GameData::OnMusicEnabled.Subscribe(*this, [this](bool on) { GameData_OnMusicEnabled(on); });
  // The signal tells only of later changes, so the present setting is applied by hand.
  GameData_OnMusicEnabled(GameData::MusicEnabled());
}

}  // namespace ember
