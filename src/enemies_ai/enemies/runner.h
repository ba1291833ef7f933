#pragma once

#include "enemies_ai/enemies/enemy_animation.h"
#include "enemies_ai/enemies/sight.h"
#include "enemies_ai/enemies/wandering_enemy.h"

namespace ember {

// The runner: it crawls until it sees the player, fumes for a moment, charges until something stops
// it, and is then stunned. Its touch hurts.
class enemy_runner final : public WanderingEnemy {
 public:
  enum class RunnerState { Idle, Crawl, PrepareForCharge, Charge, Stunned };

  bool IsAlignedWithPlayerOnGrid() const;
  bool IsInCellCenter() const;
  bool CanSeePlayer() const { return sight.Sees(character); }
  ViewDirection GetEnemyDirecton() const { return sight.DirectionOf(character); }
  bool Stunned() const;

  void AlignWithPlayer() { _movement->SetTarget(Position()); }
  void ActionIdle() { _movement->Speed = 0; }
  void AttackAnimation();

  RunnerState CurrState = RunnerState::Crawl;
  float speed = 0;
  float speed_attack = 0;
  // Seconds from seeing the player to the charge.
  float AgroTime = 0;
  Sight sight;
  // The stars shown while it is stunned.
  Ref<GameObject> star_anim;
  bool attack_anim = false;
  float dist_anim_attack = 0;

  Signal<> Angered;
  Signal<> Crashed;

 private:
  void Act() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDied() override;

  void Idle();
  void Crawl();
  void PrepareForCharge();
  void Charge();
  bool IsSteppingBack() const;
  void NoticePlayer();
  void ShowStars(bool shown);
  Routine AgroDelay();
  Routine StunDelay();

  Vec3 _lastPlayerPos{0};
};

enum class RunnerLook { Idle, Run, Attack, Dead, Stunned, PrepareToCharge };

// Shows the runner's state.
class anim_enemy_runner final : public EnemyAnimation<RunnerLook, RunnerLook::Dead> {
  void Start() override { _runner = Object().GetInParents<enemy_runner>(); }
  void Update() override;

  Ref<enemy_runner> _runner;
};

}  // namespace ember
