#pragma once

#include "level_play/roles.h"
#include "platform/core/core.h"

namespace ember {

// A spawn point: it brings an enemy when the player comes near, and another each time that is gone.
class point_enemy final : public Component, public IEnemySpawnPoint {
 public:
  // The enemy for the style of the current level; empty if there is none.
  Template CurrEnemy() const;
  bool SpawnsWideEnemy() const override;

  // By style tier, from tier 1.
  std::vector<Template> EnemiesTiers;
  // Announces each enemy.
  Template RespawnEff;
  // Seconds from the removal of one enemy to the announcement of the next.
  float interval = 0;
  // How near the player must come.
  float distance = 0;
  Ref<GameObject> character;

 private:
  void Start() override { StartRoutine(SpawnEnemies(), "SpawnEnemies"); }
  Routine SpawnEnemies();
  Routine WaitForPlayer();
};

}  // namespace ember
