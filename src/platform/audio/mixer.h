#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/limiter.h"
#include "platform/audio/voice.h"

namespace ember {

// The sound device: effects decoded once and played on channels, and one stream of music.
class Mixer {
 public:
  using Voices = std::span<const std::shared_ptr<Voice>>;

  // Null, with a warning logged, if there is no device.
  static std::unique_ptr<Mixer> Open();

  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Makes the device play what the voices, oldest first, say.
  void Follow(Voices voices, float volume);

 private:
  static constexpr int kChannels = 48;

  struct Deleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  Mixer();

  void FollowChannel(int channel);
  void FollowMusic(Voices voices);
  void BeginEffect(const std::shared_ptr<Voice>& voice);
  void BeginMusic(Voice& voice);
  // Where the voice should play; -1 if it is better left out.
  int ChannelFor(const Voice& voice) const;
  Mix_Chunk* Decoded(Sound sound);
  static void FinishMix(void* mixer, Uint8* bytes, int size);

  std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter>> _chunks;
  std::array<std::shared_ptr<Voice>, kChannels> _channels;
  std::unique_ptr<Mix_Music, Deleter> _music;
  std::shared_ptr<Voice> _musicVoice;
  std::atomic<float> _volume = 0;
  Limiter _limiter;  // Belongs to the device's thread.
};

}  // namespace ember
