/*
 * Keeps one main voice and a list of one-shots, begun through `Audio`, and controls them by
 * writing to their fields. Steer copies the volume and the pause to the voices held. LateUpdate
 * repeats that, so a change to a public field takes effect within the frame.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"

namespace ember {

void AudioSource::Play() {
  if (_voice) _voice->stopped = true;
  _voice = Use<Audio>().Begin(clip, loop);
  // The pause is shared, so this also lets paused one-shots go on.
  Resume();
}

void AudioSource::PlayOneShot(Sound sound) {
  // Nobody wants to hear a heap of old sounds when the source is enabled again.
  if (!IsActiveAndEnabled()) return;
  _oneShots.push_back(Use<Audio>().Begin(sound, false));
  Steer();
}

void AudioSource::Stop() {
  if (_voice) _voice->stopped = true;
  for (const auto& voice : _oneShots) voice->stopped = true;
  // Otherwise whatever one-shot begins after a stop would start out paused.
  _paused = false;
}

void AudioSource::Pause() {
  _paused = true;
  Steer();
}

void AudioSource::Resume() {
  _paused = false;
  Steer();
}

bool AudioSource::IsPlaying() const {
  const auto sounding = [](const auto& voice) { return voice && !voice->paused && !voice->Over(); };
  return sounding(_voice) || std::ranges::any_of(_oneShots, sounding);
}

void AudioSource::LateUpdate() {
  // A voice that is over is left alone, so a new clip does not start by itself. A paused one
  // switches once it is resumed.
  if (_voice && !_voice->Over() && !_paused && (_voice->sound != clip || _voice->loop != loop)) {
    Play();
  }
  std::erase_if(_oneShots, [](const auto& voice) { return voice->Over(); });
  Steer();
}

void AudioSource::Steer() {
  const auto steer = [this](Voice& voice) {
    voice.volume = volume;
    voice.paused = _paused || !IsActiveAndEnabled();
  };
  if (_voice) steer(*_voice);
  for (const auto& voice : _oneShots) steer(*voice);
}

float AudioListener::Volume() { return Use<Audio>().volume; }

void AudioListener::SetVolume(float volume) {
  Use<Audio>().volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace ember
