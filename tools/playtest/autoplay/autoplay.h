#pragma once

#include "playtest/driver.h"

namespace ember {

struct AutoplayTally {
  bool won = false;
  int heartsLost = 0;
  int revives = 0;
  int coinsFound = 0;  // In bags and chests, and for captives.
  float seconds = 0;   // Of the game's clock.
};

// Plays the level or match at hand by keys and taps alone, until a victory, a defeat after which it
// is offered no revive that it can afford, or that many seconds of the device's clock.
AutoplayTally Autoplay(Driver& driver, float seconds);

}  // namespace ember
