#pragma once

#include "enemies_ai/enemies/enemy_animation.h"
#include "platform/audio/sound.h"

namespace ember {

enum class LurkerState { Idle, Hide, Ready, Attack, Dead };

using LurkerAnimation = EnemyAnimation<LurkerState, LurkerState::Dead>;

// The lurker: it hides underground, shows itself when someone comes near, and then raises waves of
// tentacles on the free cells around it.
class static_enemy2 final : public BaseEnemy {
 public:
  Ref<GameObject> FindClosest() const;
  // Makes a wave if `closest` is near enough, and returns whether it did.
  bool DoDamage(Ref<GameObject> closest);
  void MakeWave();
  // The centres of the unoccupied cells within `dist`, column by column from the bottom left.
  std::vector<Vec3> FindFreeCellls() const;
  static void Attack(Ref<GameObject> target);

  Template Tentacle;
  // Left behind at its death; optional.
  Template DeathEff;
  // How far the tentacles spread, and the distance at which it shows itself.
  float dist = 0;
  float distan_ready = 0;
  // Seconds of rest after a wave.
  float interval = 0;
  Sound AttackClip;
  Ref<GameObject> character;

 private:
  void OnCreate() override { _anim = Object().GetInChildren<LurkerAnimation>(); }
  void Start() override;
  void OnDied() override;

  Routine Upd();

  Ref<LurkerAnimation> _anim;
};

// One tentacle of a wave: after a warning it strikes its cell once.
class TentacleControl final : public Component {
 public:
  float AnimAttackLength = 0;
  Ref<static_enemy2> Owner;

 private:
  void Start() override { StartRoutine(DoDamage()); }
  Routine DoDamage();
};

}  // namespace ember
