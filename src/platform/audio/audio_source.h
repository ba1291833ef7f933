#pragma once

#include <memory>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/audio/voice.h"
#include "platform/core/game_object.h"

namespace ember {

// Plays sounds for its object. It is silent while disabled and goes on when enabled again. What it
// reports follows the engine's real-time clock, so a game without a sound device runs the same.
class AudioSource final : public Component {
 public:
  explicit AudioSource(Sound clip = {}, bool loop = false) : clip(clip), loop(loop) {}

  // Plays `clip` from its beginning.
  void Play();
  // Plays a sound once, on top of whatever else this source plays.
  void PlayOneShot(Sound sound);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  // Changing it while the source plays switches to the new sound.
  Sound clip;
  bool loop;
  float volume = 1;

 private:
  void OnEnable() override { Steer(); }
  void LateUpdate() override;
  void OnDisable() override { Steer(); }
  void OnDestroy() override { Stop(); }

  // Hands the source's settings to its voices.
  void Steer();

  std::shared_ptr<Voice> _voice;
  std::vector<std::shared_ptr<Voice>> _oneShots;
  bool _paused = false;
};

// The volume of everything, from 0 to 1.
namespace AudioListener {
float Volume();
void SetVolume(float volume);
}  // namespace AudioListener

}  // namespace ember
