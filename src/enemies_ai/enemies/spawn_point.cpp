/*
 * Runs one routine, endless once it has a template, that waits for the player to come near, waits
 * for the last enemy to be gone, announces the next and creates it. The template is chosen once,
 * at the start, by the level's style tier.
 */
#include "enemies_ai/enemies/spawn_point.h"

#include "enemies_ai/boss/golem.h"
#include "enemies_ai/enemies/victims.h"
#include "game_state/game_data.h"
#include "game_state/tags.h"

namespace ember {
namespace {

constexpr float kPollInterval = 0.25f;
constexpr float kAnnouncementTime = 0.75f;

}  // namespace

Template point_enemy::CurrEnemy() const {
  const int tier = GameData::CurrentLevelTier();
  if (tier < 1 || tier > std::ssize(EnemiesTiers)) return {};
  // Tiers count from 1: with three templates, tier 3 takes index 2 and tier 4 has none.
  return EnemiesTiers[static_cast<size_t>(tier - 1)];
}

bool point_enemy::SpawnsWideEnemy() const {
  return static_cast<bool>(CurrEnemy().Peek<biggolem>());
}

Routine point_enemy::SpawnEnemies() {
  const Template kind = CurrEnemy();
  if (!kind) {
    Log::Warning("{} has no enemy for tier {}", Object().Name(), GameData::CurrentLevelTier());
    co_return;
  }
  while (!character) {
    character = FindWithTag(Tags::CHARACTER);
    co_await NextFrame{};
  }

  Ref<GameObject> spawned;
  for (bool first = true;; first = false) {
    // Comes before the wait for the old enemy, so a player who was near once gets the next one
    // even after walking off.
    co_await WaitForPlayer();
    while (spawned) co_await Seconds{kPollInterval};
    if (!first) co_await Seconds{interval};
    Destroy(Instantiate(RespawnEff, Position()), kAnnouncementTime);
    co_await Seconds{kAnnouncementTime};
    spawned = Instantiate(kind, Position());
  }
}

// A player that has been destroyed never comes.
Routine point_enemy::WaitForPlayer() {
  float away = DistanceToVictim(*this, character);
  while (away > distance) {
    away = DistanceToVictim(*this, character);
    co_await Seconds{kPollInterval};
  }
}

}  // namespace ember
