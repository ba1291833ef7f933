#include "game_state/audio/disable_on_pause.h"

#include "game_state/game_data.h"
#include "platform/audio/audio_source.h"

namespace ember {

// Late, so that a sound begun in this frame of a pause is never heard.
void DisableOnPause::LateUpdate() {
  if (component) component->SetEnabled(!GameData::Pause());
}

void DisableAudioSourceOnPause::OnCreate() { component = Get<AudioSource>(); }

}  // namespace ember
