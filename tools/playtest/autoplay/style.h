#pragma once

#include "playtest/autoplay/grid.h"

namespace ember::autoplay {

// The ways in which one test player differs from another.
struct Style {
  float lag = 0;  // Seconds from seeing what moves by itself to acting on it.
  bool foreseesWalks =
      true;                 // Whether it knows where an enemy is bound, and everywhere it could go.
  float patience = kNever;  // Seconds held up before it braves enemies' blows.
};

}  // namespace ember::autoplay
