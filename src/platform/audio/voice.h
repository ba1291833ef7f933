#pragma once

#include "platform/audio/sound.h"

namespace ember {

// One playing of a sound. Its source steers it, `Audio` keeps its time and the mixer follows it.
struct Voice {
  bool Over() const { return stopped || (!loop && elapsed >= sound.Length()); }

  Sound sound;
  bool loop = false;
  float volume = 1;
  bool paused = false;
  bool stopped = false;
  float elapsed = 0;
  // Set once the mixer has begun it or left it out.
  bool mixed = false;
};

}  // namespace ember
