#pragma once

#include "game_state/audio/temp_audio_source.h"
#include "platform/ui/button.h"

namespace ember {

// Plays a sound at each click of its object's button, also during a pause.
class SoundOnClick final : public Component {
 public:
  explicit SoundOnClick(Sound clip) : clip(clip) {}

  Sound clip;

 private:
  void OnCreate() override {
    Get<Button>()->Clicked.Subscribe(*this, [this] { TempAudioSource::CreateUnpaused(clip); });
  }
};

}  // namespace ember
