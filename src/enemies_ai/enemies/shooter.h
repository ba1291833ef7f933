#pragma once

#include "enemies_ai/enemies/enemy_animation.h"
#include "enemies_ai/enemies/sight.h"

namespace ember {

enum class ShooterState { enemy_idle, enemy_atack, enemy_dead };

// Shows the shooter's state.
class anim_shoting_enemy final : public EnemyAnimation<ShooterState, ShooterState::enemy_dead> {
 public:
  void SetAttack() { SetState(ShooterState::enemy_atack); }
  void SetIdle() { SetState(ShooterState::enemy_idle); }
};

// The shooter: it stands, looks along its row and column, and fires at whoever it sees there.
class shooting_enemy final : public BaseEnemy {
 public:
  void FindTargets();
  bool CanSeeTarget();
  ViewDirection GetTargetDirecton() const;
  Vec3 GetShootingPoint(ViewDirection direction) const;
  // The slot of that direction's fire point.
  Ref<GameObject>& FirePoint(ViewDirection direction);
  static Vec2 GetBulletDirection(ViewDirection direction);
  void SetDirection(ViewDirection direction);

  Sight sight;
  // Where a bullet starts, for each direction.
  Ref<GameObject> fire_point_up;
  Ref<GameObject> fire_point_down;
  Ref<GameObject> fire_point_right;
  Ref<GameObject> fire_point_left;
  Template bullet;
  // The candidates of this frame, and the one in sight or -1.
  std::vector<Ref<GameObject>> Targets;
  int CurrTargetID = -1;
  // Seconds of wind-up before a shot, of rest after it, and between idle turns.
  float AnimAttackLength = 0;
  float AttackInterval = 0;
  float RotateInterval = 0;
  ViewDirection Direction = ViewDirection::Up;
  // A child that is left behind at its death; optional.
  Ref<GameObject> DeathEff;
  Ref<anim_shoting_enemy> Anim;

 private:
  void OnCreate() override { Anim = Object().GetInChildren<anim_shoting_enemy>(); }
  void Update() override;
  void OnDied() override;

  Routine Shoot();
  Routine IdleAction();
  Routine LeaveDeathEffect();
};

}  // namespace ember
