#pragma once

#include <string_view>
#include <vector>

#include "game_state/catalogue/levels.h"

namespace ember {

// A kind of enemy: its name, which also names its figures and its tuning, and the map key of its
// spawn point.
struct EnemyKind {
  std::string_view name;
  std::string_view cellKey;
};

// Every kind, in the order of `kKinds` in enemies.cpp, the one place where a kind is registered.
std::vector<EnemyKind> EnemyKinds();

// An enemy of the kind so named, with the colours and strength that it has in the style of that
// tier, from 1 to 3. An unknown name throws.
Template EnemyTemplate(std::string_view kind, int tier);

// Brings enemies of one kind, in the style of the level that it stands in.
Template EnemySpawnPoint(std::string_view kind);

// The cell keys of the spawn points, the captive and its reward zone, the same in every style.
std::vector<LevelDictionaryItem> EnemyCells();

}  // namespace ember
