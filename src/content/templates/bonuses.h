#pragma once

#include <vector>

#include "level_play/blocks/block.h"

namespace ember {

Template BombBonusTemplate();
Template FireBonusTemplate();
Template SpeedBonusTemplate();
Template CoinsBonusTemplate();
// Red unless its `StartState` is changed before it is picked up.
Template ShieldTemplate();
Template ImmortalityTemplate();
Template PremiumImmortalityTemplate();

// What bonus blocks drop. Matches send row numbers, so the order must stay as it is.
std::vector<BonusData> BonusTable();

}  // namespace ember
