#pragma once

#include <limits>
#include <set>
#include <string>

#include "playtest/driver.h"

namespace ember {

// What a monkey met on its way.
struct MonkeyTally {
  int lowestCoins = std::numeric_limits<int>::max();
  int lowestGems = std::numeric_limits<int>::max();
  std::set<std::string> scenes;
  // Scenes where nothing could be pressed for long and the back key did nothing.
  std::set<std::string> deadEnds;
};

// Taps, drags and types at random for that many seconds. The game may ask to quit; it goes on.
// Stops early at a dead end, which it cannot leave.
MonkeyTally RunMonkey(Driver& driver, float seconds);

}  // namespace ember
