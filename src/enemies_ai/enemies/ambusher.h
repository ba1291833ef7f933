#pragma once

#include "enemies_ai/enemies/enemy_animation.h"
#include "platform/audio/sound.h"

namespace ember {

enum class AmbusherState { enemy_idle, enemy_ready, enemy_atack, enemy_dead };

using AmbusherAnimation = EnemyAnimation<AmbusherState, AmbusherState::enemy_dead>;

// The ambusher: it sleeps on its cell, and lashes out all round at intervals while someone is near.
class static_enemy final : public BaseEnemy {
 public:
  Ref<GameObject> FindClosest() const;
  void Attack(Ref<GameObject> target);

  // Its reach, and the distance at which it wakes.
  float dist = 0;
  float distan_ready = 0;
  // Seconds from one attack to the next, and the length of one.
  float interval = 0;
  float animationTime = 0.85f;
  // Marks its reach during an attack.
  Ref<GameObject> attack_radius;
  Sound AttackClip;
  Ref<GameObject> character;

 private:
  void Start() override;
  void OnDied() override;

  Routine Upd();
  Routine StartAnimation();
  Routine DoDamage();

  Ref<AmbusherAnimation> _anim;
};

}  // namespace ember
