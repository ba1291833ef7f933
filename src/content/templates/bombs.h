#pragma once

#include "platform/core/core.h"

namespace ember {

// One cell of fire.
Template FireTemplate();

// What players and bots lay.
Template BombTemplate();

// What rains down when a match's clock has run out.
Template RainBombTemplate();

// A block of TNT, with a skin for every style.
Template TntTemplate();

}  // namespace ember
