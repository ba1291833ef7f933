#pragma once

#include <limits>

#include "enemies_ai/enemies/spawn_point.h"
#include "level_play/match_link.h"
#include "level_play/player/player_health.h"

namespace ember {

// What it takes the woken enemies to come out.
inline constexpr float kSpawningTime = 1.3f;

// Enemies sleep until the player comes near; a busy field has them all up. The player cannot be
// hurt: a lost level stops the game, and the rest would be frames without play.
inline void WakeEnemies() {
  for (const Ref<point_enemy>& point : FindAllOfType<point_enemy>()) {
    point->distance = std::numeric_limits<float>::max();
  }
  LocalCharacter()->Get<PlayerHealth>()->Immortal = true;
}

}  // namespace ember
