#pragma once

#include "enemies_ai/enemies/base_enemy.h"
#include "enemies_ai/enemies/enemy_movement.h"

namespace ember {

// An enemy that walks random legs, with a pause for thought after a short one.
class WanderingEnemy : public BaseEnemy {
 public:
  // The player, looked up when the enemy starts.
  Ref<GameObject> character;
  // Raised when a strike of its lands.
  Signal<> Struck;

 protected:
  enum class Wandering { Walked, PickedLeg, Waited };

  void Start() override;
  void OnDied() override;

  // What the kind does in each frame of its life.
  virtual void Act() = 0;

  // Walks on if it can, or else picks a new leg if it is time to.
  Wandering Wander() { return Wander(_movement->CanMove()); }
  Wandering Wander(bool canMove);
  bool CanChangeDir() const { return _changeDirCooldown <= _changeDirTimer; }

  Ref<EnemyMovementControl> _movement;

 private:
  void Update() final;
  void ResetChangeDirTimer();

  float _changeDirTimer = 100;
  float _changeDirCooldown = 0;
};

}  // namespace ember
