/*
 * Moves the clock of unpaused voices on as a frame begins, drops those that are over as it ends,
 * and has the mixer, if one is open, follow the rest. The time is the engine's, so voices end on
 * time with no device. Callers share the voices and steer them through their fields.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace ember {

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
  if (!_mixer) _mixer = Mixer::Open();
  return _mixer != nullptr;
}

std::shared_ptr<Voice> Audio::Begin(Sound sound, bool loop) {
  const auto voice = std::make_shared<Voice>(Voice{.sound = sound, .loop = loop});
  if (sound.Length() > 0) return _voices.emplace_back(voice);
  // An empty sound stays quiet, and a missing one is logged only the first time its name comes up.
  if (sound && _missing.insert(sound.Name()).second) {
    Log::Error("There is no sound \"{}\"", sound.Name());
  }
  voice->stopped = true;
  return voice;
}

bool Audio::IsPlaying(Sound sound) const {
  return std::ranges::any_of(_voices, [&](const auto& voice) {
    return voice->sound == sound && !voice->paused && !voice->Over();
  });
}

void Audio::BeginFrame() {
  for (const auto& voice : _voices) {
    if (!voice->paused) voice->elapsed += Time::RealDelta();
  }
}

void Audio::EndFrame() {
  // The mixer holds its own reference, so it can still fade out a stopped voice that is dropped
  // here.
  std::erase_if(_voices, [](const auto& voice) { return voice->Over(); });
  if (_mixer) _mixer->Follow(_voices, volume);
}

}  // namespace ember
