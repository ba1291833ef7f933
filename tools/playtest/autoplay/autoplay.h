#pragma once

#include "game_state/grid/grid.h"
#include "playtest/driver.h"

namespace ember {

// Who plays: the full test player, or one who plays like a person: it acts a quarter of a second
// after what it sees, keys as sloppily as a hand does and has no inkling of where an enemy is
// bound.
enum class AutoplaySkill { Full, Person };

struct AutoplayTally {
  bool won = false;
  int heartsLost = 0;
  std::vector<NavigationCell> hurtAt;  // The rider's cell at each heart lost.
  int revives = 0;
  int coinsFound = 0;  // In bags and chests, and for captives.
  float seconds = 0;   // Of the game's clock.
};

// Plays the level or match at hand by keys and taps alone, until a victory, a defeat after which it
// is offered no revive that it can afford, or that many seconds of the device's clock.
AutoplayTally Autoplay(Driver& driver, float seconds, AutoplaySkill skill = AutoplaySkill::Full);

}  // namespace ember
