#pragma once

#include "game_state/catalogue/levels.h"

namespace ember {

enum class EnemyKind { Flower, Eater, Chaser, Patroller, Runner, Shooter, Ambusher, Lurker, Golem };

// An enemy with the colours and strength that it has in the style of that tier, from 1 to 3.
Template EnemyTemplate(EnemyKind kind, int tier);

// Brings enemies of one kind, in the style of the level that it stands in.
Template EnemySpawnPoint(EnemyKind kind);

// The cell keys of the spawn points, the captive and its reward zone, the same in every style.
std::vector<LevelDictionaryItem> EnemyCells();

}  // namespace ember
