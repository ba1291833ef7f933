#pragma once

#include "enemies_ai/boss/golem_attack.h"
#include "enemies_ai/boss/golem_health.h"
#include "enemies_ai/boss/golem_movement.h"
#include "enemies_ai/enemies/enemy_animation.h"
#include "platform/audio/audio_source.h"

namespace ember {

enum class GolemLook { Transition = -2, Unknown, Idle, Moving, Attacking, Death };

using anim_golem = EnemyAnimation<GolemLook, GolemLook::Death>;

// The boss: it hunts the player across the field and smashes whatever comes within its reach.
class biggolem final : public BaseEnemy {
 public:
  enum class GolemState { Idle, FollowPlayer, Crawl, Attack };

  // Simpler ways to steer it, which its own state machine does not use.
  void ChooseState();
  void ChooseState2();
  bool ProcessAttack();
  // `length` picks a point 2 to `rand_namb` - 1 steps ahead, and `translate_enemy` walks to it.
  void length();
  void translate_enemy() { MoveTo(_ownPoint); }
  void ChooseDirection();
  void MoveTo(const Vec3& position);
  void Attack();
  static bool CanReachPlayer() { return true; }

  GolemState CurrState = GolemState::Idle;
  Ref<GameObject> character;
  // With the player this near it stands its ground; within the other distance it hunts.
  float dist = 0;
  int HuntPlayerDistance = 0;
  // Seconds between two blows, and the length of one.
  float attackCooldown = 0;
  float AttackAnimLength = 0;
  Ref<AttackTrigger> attackTrigger;
  Ref<anim_golem> golemAnimation;
  Ref<BigEnemyHealthController> healthController;
  // Shown where a blow lands; optional.
  Template AttackEff;
  Sound AttackAudio;
  int rand_namb = 3;
  float step = Consts::Step;

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void Act();
  GolemState NextState() const;
  bool PlayerWithin(float range) const;
  bool IsHunting() const { return PlayerWithin(static_cast<float>(HuntPlayerDistance)); }
  bool BlowIsReady() const { return _currentCooldown < 0 && attackTrigger->attack; }

  void Walk();
  void StopWalkSound();
  void attack_character();
  Routine FinishStrike(std::vector<Vec3> targets);
  void ShowImpact(const Vec3& position, float seconds) const;
  void Kill();

  Ref<BigGolemMovementControl> _movement;
  Ref<AudioSource> _audio;
  float _currentCooldown = 0;
  Vec3 _ownPoint{0};
};

}  // namespace ember
