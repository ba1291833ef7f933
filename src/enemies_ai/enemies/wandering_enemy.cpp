/*
 * Gives walking enemies their frame: the kind acts, the body turns to the direction of movement,
 * and the timer advances. Wander is the walking step that a kind may call from Act.
 */
#include "enemies_ai/enemies/wandering_enemy.h"

namespace ember {
namespace {

constexpr float kShortestCooldown = 0.8f;
constexpr float kLongestCooldown = 2;

}  // namespace

void WanderingEnemy::Start() {
  BaseEnemy::Start();
  character = FindWithTag(Tags::CHARACTER);
  _movement = Get<EnemyMovementControl>();
}

void WanderingEnemy::OnDied() {
  Get<BaseRotationController>()->LookDown();
  Get<EnemyMovementControl>()->Speed = 0;
  StopAllRoutines();
  BaseEnemy::OnDied();
}

void WanderingEnemy::Update() {
  if (IsDead()) return;
  Act();
  Rotation->LookAt(_movement->Direction);
  _changeDirTimer += Time::Delta();
}

WanderingEnemy::Wandering WanderingEnemy::Wander(bool canMove) {
  if (!_movement->ReachTarget() && canMove) {
    _movement->MakeMove();
    return Wandering::Walked;
  }
  // The timer also runs during the walk: with a cooldown of 1.5, a leg of 1 second is followed by
  // a wait of about 0.5, and a leg of 2 seconds by none.
  if (!CanChangeDir()) return Wandering::Waited;
  _movement->SetRndTargetDestination();
  ResetChangeDirTimer();
  return Wandering::PickedLeg;
}

void WanderingEnemy::ResetChangeDirTimer() {
  _changeDirTimer = 0;
  _changeDirCooldown = Random::Range(kShortestCooldown, kLongestCooldown);
}

}  // namespace ember
