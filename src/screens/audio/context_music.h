#pragma once

#include <string>
#include <vector>

#include "game_state/game_data.h"
#include "platform/audio/audio_source.h"

namespace ember {

namespace MusicContexts {
inline constexpr std::string_view kMenu = "menu";
}

// A row of the music table.
struct ContextClip {
  std::string context;
  Sound clip;
};

// The one music player. It follows `GameData::AudioContext` and plays on through a pause.
class ContextMusic final : public Component {
 public:
  static inline Ref<ContextMusic> Instance;

  // From the first call on, every scene that is loaded sets the context that fits it.
  static void FollowScenes();

  void GameData_AudioContextChanged(const ValueChangedEventArgs<std::string>& change);
  void GameData_OnMusicEnabled(bool enabled) { source->SetEnabled(enabled); }
  void GameData_OnGamePaused(bool pause);

  std::vector<ContextClip> contexts;
  Ref<AudioSource> source;

 private:
  void Start() override;

  static inline PerBoot<std::optional<Entity>> _sceneFollower;
};

}  // namespace ember
