/*
 * Picks a target in each frame from the player and the captives, by line of sight, and runs firing
 * and idle turning as two named routines. Update starts Shoot when somebody is seen and no shot is
 * in progress; with nobody in sight, IdleAction turns the shooter at intervals. FindTargets must
 * come before CanSeeTarget, and that before GetTargetDirecton, since CurrTargetID is an index into
 * Targets.
 */
#include "enemies_ai/enemies/shooter.h"

#include "enemies_ai/enemies/bullet.h"
#include "enemies_ai/enemies/death_effect.h"
#include "enemies_ai/enemies/victims.h"
#include "game_state/grid/grid.h"

namespace ember {
namespace {

constexpr std::string_view kShoot = "Shoot";
constexpr std::string_view kIdleAction = "IdleAction";
// How far through the death the effect is set off.
constexpr float kDeathEffectShare = 0.9f;

// A template, so that const and mutable callers each get a matching reference. None falls to the
// default, the upper point.
template <class Shooter>
auto& FirePointOf(Shooter& shooter, ViewDirection direction) {
  switch (direction) {
    case ViewDirection::Down:
      return shooter.fire_point_down;
    case ViewDirection::Right:
      return shooter.fire_point_right;
    case ViewDirection::Left:
      return shooter.fire_point_left;
    default:
      return shooter.fire_point_up;
  }
}

}  // namespace

void shooting_enemy::FindTargets() { Targets = VictimCandidates(FindWithTag(Tags::CHARACTER)); }

bool shooting_enemy::CanSeeTarget() {
  // The player heads the list, so it is chosen over a captive that is also in sight, however near.
  const auto seen = std::ranges::find_if(Targets, [this](auto& one) { return sight.Sees(one); });
  CurrTargetID = seen == Targets.end() ? -1 : static_cast<int>(seen - Targets.begin());
  return CurrTargetID >= 0;
}

ViewDirection shooting_enemy::GetTargetDirecton() const {
  if (CurrTargetID < 0) return ViewDirection::None;
  return sight.DirectionOf(Targets.at(static_cast<size_t>(CurrTargetID)));
}

Vec3 shooting_enemy::GetShootingPoint(ViewDirection direction) const {
  if (direction == ViewDirection::None) return Vec3{0};
  return FirePointOf(*this, direction)->Position();
}

Ref<GameObject>& shooting_enemy::FirePoint(ViewDirection direction) {
  return FirePointOf(*this, direction);
}

Vec2 shooting_enemy::GetBulletDirection(ViewDirection direction) {
  return ExtUtils::DirToVector(direction);
}

void shooting_enemy::SetDirection(ViewDirection direction) {
  Direction = direction;
  Rotation->LookAt(direction);
}

void shooting_enemy::Update() {
  if (IsDead()) return;
  FindTargets();
  if (CanSeeTarget()) {
    StopRoutine(kIdleAction);
    if (!IsRoutineRunning(kShoot)) StartRoutine(Shoot(), kShoot);
  } else if (!IsRoutineRunning(kIdleAction)) {
    StartRoutine(IdleAction(), kIdleAction);
  }
}

// A shot that is being wound up is still fired.
void shooting_enemy::OnDied() {
  Get<BaseRotationController>()->LookDown();
  // Another idle turn would undo the look down.
  StopRoutine(kIdleAction);
  if (DeathEff) StartRoutine(LeaveDeathEffect());
  BaseEnemy::OnDied();
}

Routine shooting_enemy::Shoot() {
  // Taken before the wait, so that facing, fire point and bullet agree even if the target moves
  // during the wind-up.
  const ViewDirection aim = GetTargetDirecton();
  SetDirection(aim);
  Anim->SetAttack();
  co_await Seconds{AnimAttackLength};
  Instantiate(bullet, GetShootingPoint(aim)).Get<bulet>()->dir = GetBulletDirection(aim);
  // The routine is still running during the rest, which holds back the next shot: with 0.5 of
  // wind-up and 1.5 of rest, shots come about 2 seconds apart.
  co_await Seconds{AttackInterval};
  Anim->SetIdle();
}

Routine shooting_enemy::IdleAction() {
  while (true) {
    co_await Seconds{RotateInterval};
    SetDirection(static_cast<ViewDirection>(Random::Range(0, 4)));
    Anim->SetIdle();
  }
}

Routine shooting_enemy::LeaveDeathEffect() {
  co_await Seconds{kDeathEffectShare * Anim->interval};
  // Once detached, it is no longer removed along with the shooter.
  DeathEff->SetParent(nullptr);
  PlayDeathEffect(*DeathEff);
}

}  // namespace ember
