#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/core/system.h"

namespace ember {

class Mixer;

// Keeps the time of everything that sounds. It is silent until a device is opened, and the game
// cannot tell the difference.
class Audio final : public System {
 public:
  Audio();
  ~Audio() override;

  // False, with a warning logged, if the machine has no sound device.
  bool OpenDevice();

  // The voice is heard from the end of this frame. A missing sound's voice is over at once.
  std::shared_ptr<Voice> Begin(Sound sound, bool loop);
  // Whether any source is playing the sound and is neither paused nor disabled.
  bool IsPlaying(Sound sound) const;

  void BeginFrame() override;
  void EndFrame() override;

  float volume = 1;

 private:
  std::vector<std::shared_ptr<Voice>> _voices;
  std::set<std::string> _missing;
  std::unique_ptr<Mixer> _mixer;
};

}  // namespace ember
