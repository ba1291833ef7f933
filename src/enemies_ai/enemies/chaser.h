#pragma once

#include "enemies_ai/enemies/enemy_animation.h"
#include "enemies_ai/enemies/wandering_enemy.h"

namespace ember {

enum class ChaserState { Idle, Run, Attack, Dead };

using anim_enemy1 = EnemyAnimation<ChaserState, ChaserState::Dead>;

// The chaser: it makes for a victim in its row or column, and strikes without a wind-up.
class enemy_1 final : public WanderingEnemy {
 public:
  // The reach of its strike.
  float dist_attack = 0;
  // Whether a victim is in reach in this frame.
  bool attack = false;

 private:
  void Start() override;
  void Act() override;
  void Chase(const GameObject& victim);
  Routine DoDamage(Ref<GameObject> victim);

  Ref<anim_enemy1> _anim;
};

}  // namespace ember
