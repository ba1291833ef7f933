/*
 * Lets an enemy wander and bite after a delay. `Act` wanders, picks a victim and, if it is within
 * `dist`, starts a bite unless one is under way. The eater differs in how it faces at the start
 * and in what it does while it waits.
 */
#include "enemies_ai/enemies/flower_and_eater.h"

#include "enemies_ai/enemies/victims.h"

namespace ember {
namespace {

constexpr std::string_view kAttacking = "Attacking";
constexpr float kWindUp = 0.5f;

}  // namespace

void enemy_0::Act() {
  if (Wander() == Wandering::Waited) Rest();
  const Ref<GameObject> victim = EnemyTargetRule(*this, character);
  attack = DistanceToVictim(*this, victim) < dist;
  if (attack && !IsRoutineRunning(kAttacking)) StartRoutine(Attacking(victim), kAttacking);
}

Routine enemy_0::Attacking(Ref<GameObject> victim) {
  co_await Seconds{kWindUp};
  // The victim had half a second to get away, so the distance is measured afresh.
  if (DistanceToVictim(*this, victim) > dist) co_return;
  StrikeVictim(victim);
  Struck.Raise();
}

void enemy_eater::Start() {
  enemy_0::Start();
  Rotation->LookDown();
}

void enemy_eater::Rest() {
  // Saved because `SetTarget` overwrites it, possibly with `None`.
  const ViewDirection facing = _movement->Direction;
  _movement->SetTarget(Position());
  if (_movement->Direction == ViewDirection::None) _movement->Direction = facing;
}

}  // namespace ember
