/*
 * Adds a chase and a strike to the wandering of the base class. `Act` lets the base wander first;
 * when that has just picked a random leg, a victim in the same row or column replaces its goal. A
 * victim within `dist_attack` is struck without delay, and again whenever the half-second routine
 * has run out.
 */
#include "enemies_ai/enemies/chaser.h"

#include "enemies_ai/enemies/victims.h"
#include "game_state/grid/grid.h"

namespace ember {
namespace {

constexpr std::string_view kDoDamage = "DoDamage";
constexpr float kStrikeInterval = 0.5f;

}  // namespace

void enemy_1::Start() {
  WanderingEnemy::Start();
  _anim = Object().GetInChildren<anim_enemy1>();
}

void enemy_1::Act() {
  const Ref<GameObject> victim = EnemyTargetRule(*this, character);
  const Wandering wandering = Wander();
  if (wandering != Wandering::PickedLeg) {
    _anim->SetState(wandering == Wandering::Walked ? ChaserState::Run : ChaserState::Idle);
  } else if (victim) {
    Chase(*victim);
  }

  attack = DistanceToVictim(*this, victim) < dist_attack;
  if (attack && !IsRoutineRunning(kDoDamage)) StartRoutine(DoDamage(victim), kDoDamage);
  if (!attack && !_movement->CanMove()) _anim->SetState(ChaserState::Idle);
}

// Walls further along are not looked for: the chase simply ends at them.
void enemy_1::Chase(const GameObject& victim) {
  const Vec3 goal = ExtUtils::SnapToGrid(victim.Position());
  const Vec3 offset = goal - ExtUtils::SnapToGrid(Position());
  // Both parts differ, so neither row nor column is shared, and the random leg stands.
  if (offset.x != 0 && offset.y != 0) return;
  const ViewDirection direction = ExtUtils::VectorToViewDirection(offset);
  if (!_movement->CanMove(direction)) return;
  _movement->TargetPos = goal;
  _movement->Direction = direction;
}

Routine enemy_1::DoDamage(Ref<GameObject> victim) {
  StrikeVictim(victim);
  Struck.Raise();
  // This wait keeps the routine's name busy, which is what spaces out the strikes.
  co_await Seconds{kStrikeInterval};
}

}  // namespace ember
