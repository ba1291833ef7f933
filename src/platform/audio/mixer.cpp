/*
 * Turns the state of the voices into SDL_mixer calls by comparing it with what the device plays.
 * Follow first updates the channels in use, so that ended ones are free again, then begins new
 * effects, and last picks the music. The finished mix passes through the limiter in a callback on
 * the device's thread, which shares the atomic volume with Follow.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace ember {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kStopFadeMs = 50;
// More copies of one effect than this only make a mush.
constexpr int kMostCopies = 4;
// Copies that begin closer together than this are heard as one that is too loud.
constexpr float kSameMoment = 0.03f;

int MixVolume(const Voice& voice) {
  // Clamped, since SDL_mixer takes a negative volume as a question and changes nothing. A volume
  // of 0.5 gives 64 of 128.
  return RoundToInt(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

int Repeats(const Voice& voice) { return voice.loop ? -1 : 0; }

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Floats can pass full scale while the channels are summed, which leaves the limiter its chance.
  if (hasDriver &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    return std::unique_ptr<Mixer>(new Mixer);
  }
  Log::Warning("Playing without sound: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::Mixer() {
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(FinishMix, this);
}

Mixer::~Mixer() {
  // The callback goes first because it uses this object. Music and chunks are freed while the
  // device is still open, not after this body.
  Mix_SetPostMix(nullptr, nullptr);
  _music.reset();
  _chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Follow(Voices voices, float volume) {
  _volume = volume;
  for (int channel = 0; channel < kChannels; ++channel) FollowChannel(channel);
  for (const auto& voice : voices) {
    if (!voice->mixed && !voice->paused && !voice->sound.IsMusic()) BeginEffect(voice);
  }
  FollowMusic(voices);
}

void Mixer::FollowChannel(int channel) {
  auto& voice = _channels[static_cast<size_t>(channel)];
  if (!voice) return;
  if (voice->stopped) {
    // A paused or silent channel would never finish fading.
    if (Mix_Paused(channel) || !Mix_FadeOutChannel(channel, kStopFadeMs)) Mix_HaltChannel(channel);
    // A fade goes on without the voice. ChannelFor passes the channel over until SDL_mixer reports
    // it silent.
    voice.reset();
  } else if (!Mix_Playing(channel)) {
    voice.reset();
  } else {
    Mix_Volume(channel, MixVolume(*voice));
    voice->paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void Mixer::FollowMusic(Voices voices) {
  std::shared_ptr<Voice> newest;
  for (const auto& voice : voices) {
    // The voices come oldest first, so the last match is the newest. When that one ends, the one
    // before it is heard again.
    if (voice->sound.IsMusic() && !voice->paused) newest = voice;
  }
  if (newest) Mix_VolumeMusic(MixVolume(*newest));
  if (newest == _musicVoice) return;
  _musicVoice = newest;
  _music.reset();
  if (newest) BeginMusic(*newest);
}

void Mixer::BeginEffect(const std::shared_ptr<Voice>& voice) {
  // Set even if the voice is then left out, or Follow would try again next time and the effect
  // would come late.
  voice->mixed = true;
  const int channel = ChannelFor(*voice);
  Mix_Chunk* chunk = Decoded(voice->sound);
  if (channel < 0 || !chunk) return;
  Mix_Volume(channel, MixVolume(*voice));
  Mix_PlayChannel(channel, chunk, Repeats(*voice));
  _channels[static_cast<size_t>(channel)] = voice;
}

void Mixer::BeginMusic(Voice& voice) {
  _music.reset(Mix_LoadMUS(voice.sound.File().c_str()));
  const bool resumes = std::exchange(voice.mixed, true);
  // Music that was pushed aside comes back where its clock stands: at 150 s of a 60 s loop, it
  // starts from 30 s.
  const float position = resumes ? std::fmod(voice.elapsed, voice.sound.Length()) : 0;
  if (!_music || Mix_FadeInMusicPos(_music.get(), Repeats(voice), 0, position) != 0) {
    Log::Error("Cannot play \"{}\": {}", voice.sound.Name(), Mix_GetError());
  }
}

// Takes a free channel while fewer than four copies play, and otherwise the channel of the oldest
// copy, which is cut off. With no channel free and no copy to replace, the result is -1. Looping
// and paused copies are neither counted nor replaced.
int Mixer::ChannelFor(const Voice& voice) const {
  int free = -1;
  int oldestCopy = -1;
  float oldestAge = 0;
  int copies = 0;
  for (int channel = 0; channel < kChannels; ++channel) {
    const auto& other = _channels[static_cast<size_t>(channel)];
    if (!other && !Mix_Playing(channel)) free = channel;
    if (!other || other->sound != voice.sound || other->loop || other->paused) continue;
    if (!voice.loop && other->elapsed < kSameMoment && other->volume >= voice.volume) return -1;
    ++copies;
    if (other->elapsed >= oldestAge) {
      oldestCopy = channel;
      oldestAge = other->elapsed;
    }
  }
  return copies >= kMostCopies || free < 0 ? oldestCopy : free;
}

Mix_Chunk* Mixer::Decoded(Sound sound) {
  const auto [entry, isNew] = _chunks.try_emplace(sound.Name());
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(sound.File().c_str()));
    // The null entry stays in the map, so a file that fails is tried and logged once.
    if (!entry->second) Log::Error("Cannot play \"{}\": {}", sound.Name(), Mix_GetError());
  }
  return entry->second.get();
}

void Mixer::FinishMix(void* mixer, Uint8* bytes, int size) {
  Mixer& self = *static_cast<Mixer*>(mixer);
  const size_t count = static_cast<size_t>(size) / sizeof(float);
  self._limiter.Process({reinterpret_cast<float*>(bytes), count}, self._volume);
}

}  // namespace ember
