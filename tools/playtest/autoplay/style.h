#pragma once

#include "playtest/autoplay/grid.h"

namespace ember::autoplay {

// The ways in which one test player differs from another.
struct Style {
  float lag = 0;  // Seconds from seeing anything, its own rider too, to acting on it.
  // Whether it knows where an enemy is bound, and everywhere it could go.
  bool foreseesWalks = true;
  float patience = kNever;  // Seconds held up before it braves enemies' blows.
  float hold = 0;           // Seconds that a key stays down once pressed, before a change of mind.
  // Seconds by which it may let go or turn early or late, where it means to in a cell's middle.
  float timing = 0;
};

}  // namespace ember::autoplay
