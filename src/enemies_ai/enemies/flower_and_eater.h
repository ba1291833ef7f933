#pragma once

#include "enemies_ai/enemies/enemy_animation.h"
#include "enemies_ai/enemies/wandering_enemy.h"

namespace ember {

// The flower: it wanders, and bites whoever is still in reach after a short wind-up.
class enemy_0 : public WanderingEnemy {
 public:
  // The reach of its bite.
  float dist = 0;
  // Whether a victim is in reach in this frame.
  bool attack = false;

 protected:
  // What it does between two legs.
  virtual void Rest() {}

 private:
  void Act() final;
  Routine Attacking(Ref<GameObject> victim);
};

// The eater: a flower in all but that it steps back to the middle of its cell to rest.
class enemy_eater final : public enemy_0 {
  void Start() override;
  void Rest() override;
};

enum class BiterState { enemy_run, enemy_atack, enemy_dead };

// Shows a flower or an eater walking, or biting while a victim is in reach.
class anim_flower final : public EnemyAnimation<BiterState, BiterState::enemy_dead> {
  void Start() override { _enemy = Object().GetInParents<enemy_0>(); }
  void Update() override {
    SetState(_enemy->attack ? BiterState::enemy_atack : BiterState::enemy_run);
  }

  Ref<enemy_0> _enemy;
};

using anim_eater = anim_flower;

}  // namespace ember
