/*
 * Drives a charging enemy as a state machine: in each frame of its life Act runs the handler of
 * CurrState, and the handlers choose the next state. Seeing the player stores its cell in
 * _lastPlayerPos and starts the anger delay; aiming uses that cell, and the charge then keeps its
 * line until it ends in a stun. Both delays are named routines, and whether one is still running
 * serves as the timer. The animation component picks its look from the state.
 */
#include "enemies_ai/enemies/runner.h"

#include "enemies_ai/enemies/victims.h"
#include "game_state/grid/grid.h"

namespace ember {
namespace {

constexpr std::string_view kAgroDelay = "AgroDelay";
constexpr std::string_view kStunDelay = "StunDelay";
constexpr float kStunTime = 3;
constexpr float kChargeLength = 100;
constexpr float kAlignedWithin = 0.1f;
// In cells.
constexpr float kCentredWithin = 0.1f;
constexpr float kRammedWithin = 0.25f;

}  // namespace

bool enemy_runner::IsAlignedWithPlayerOnGrid() const {
  if (!character) return false;
  // Snapped positions in the same row or column differ on one axis by no more than rounding, which
  // the tolerance absorbs. Sharing either one is enough.
  const Vec3 apart =
      glm::abs(ExtUtils::SnapToGrid(Position()) - ExtUtils::SnapToGrid(character->Position()));
  return apart.x < kAlignedWithin || apart.y < kAlignedWithin;
}

bool enemy_runner::IsInCellCenter() const {
  return glm::distance(Position(), ExtUtils::SnapToGrid(Position())) <
         _movement->Step * kCentredWithin;
}

bool enemy_runner::Stunned() const { return IsRoutineRunning(kStunDelay); }

void enemy_runner::AttackAnimation() {
  attack_anim = DistanceToVictim(*this, character) < dist_anim_attack;
}

void enemy_runner::Act() {
  switch (CurrState) {
    case RunnerState::Idle:
      return Idle();
    case RunnerState::Crawl:
      return Crawl();
    case RunnerState::PrepareForCharge:
      return PrepareForCharge();
    case RunnerState::Charge:
      return Charge();
    case RunnerState::Stunned:
      ActionIdle();
      // Act comes here in every frame of the stun, so the check keeps it to one routine. That
      // routine ends the state by setting Crawl.
      if (!Stunned()) StartRoutine(StunDelay(), kStunDelay);
  }
}

void enemy_runner::Idle() {
  if (!_movement->IsAllStoped() && CanChangeDir()) {
    CurrState = RunnerState::Crawl;
  } else if (CanSeePlayer()) {
    NoticePlayer();
    CurrState = RunnerState::PrepareForCharge;
  } else {
    ActionIdle();
  }
}

void enemy_runner::Crawl() {
  // Asked before AlignWithPlayer can change the target, and handed to Wander so that the walk
  // below uses this answer.
  const bool canMove = _movement->CanMove();
  if (_movement->IsAllStoped()) {
    CurrState = RunnerState::Idle;
  } else if (CanSeePlayer()) {
    NoticePlayer();
    if (IsAlignedWithPlayerOnGrid() && IsInCellCenter()) {
      CurrState = RunnerState::PrepareForCharge;
    } else if (!IsSteppingBack()) {
      AlignWithPlayer();
    }
  }
  _movement->Speed = speed;
  if (Wander(canMove) == Wandering::Waited) CurrState = RunnerState::Idle;
}

// It aims even in the frame in which the anger ends, so that no charge sets off unaimed.
void enemy_runner::PrepareForCharge() {
  ActionIdle();
  if (CanSeePlayer()) _lastPlayerPos = ExtUtils::SnapToGrid(character->Position());
  _movement->SetTargetFar(_lastPlayerPos, kChargeLength);
  // The delay may have begun while the runner was still crawling into line, and that time counts:
  // with an AgroTime of 1 and 0.4 spent aligning, 0.6 is left here.
  if (!IsRoutineRunning(kAgroDelay)) CurrState = RunnerState::Charge;
}

void enemy_runner::Charge() {
  // The target is not updated here, so the charge does not follow a player who steps aside.
  // Arrival is not tested either: it ends by ramming or by being unable to move.
  const bool rammed =
      character && glm::distance(Position(), character->Position()) < Consts::Step * kRammedWithin;
  if (rammed || !_movement->CanMove()) {
    CurrState = RunnerState::Stunned;
    return;
  }
  _movement->Speed = speed_attack;
  _movement->MakeMove();
}

// Aimed anew in every frame, a step back to the centre would flicker between the two axes.
bool enemy_runner::IsSteppingBack() const {
  return !_movement->ReachTarget() &&
         ExtUtils::FromVectorToInt(_movement->TargetPos) == ExtUtils::FromVectorToInt(Position());
}

void enemy_runner::NoticePlayer() {
  _lastPlayerPos = ExtUtils::SnapToGrid(character->Position());
  if (!IsRoutineRunning(kAgroDelay)) StartRoutine(AgroDelay(), kAgroDelay);
}

void enemy_runner::ShowStars(bool shown) {
  star_anim->SetActive(shown);
  if (shown) star_anim->Get<Animator>()->Play("stunned_effect");
}

Routine enemy_runner::AgroDelay() {
  Angered.Raise();
  co_await Seconds{AgroTime};
}

Routine enemy_runner::StunDelay() {
  Crashed.Raise();
  ShowStars(true);
  co_await Seconds{kStunTime};
  ShowStars(false);
  CurrState = RunnerState::Crawl;
}

void enemy_runner::OnTriggerEnter(Collider& other) {
  if (other.Object().HasTag(Tags::CHARACTER)) StrikeVictim(other.Object());
}

void enemy_runner::OnDied() {
  speed = 0;
  attack_anim = false;
  // The base class stops all routines, so a running StunDelay would never get to hide them.
  ShowStars(false);
  WanderingEnemy::OnDied();
}

void anim_enemy_runner::Update() {
  // By `RunnerState`.
  constexpr std::array kLooks{RunnerLook::Idle, RunnerLook::Run, RunnerLook::PrepareToCharge,
                              RunnerLook::Run, RunnerLook::Stunned};
  // The attack look outranks the others, except during the stun.
  const bool attacking = _runner->attack_anim && !_runner->Stunned();
  SetState(attacking ? RunnerLook::Attack : kLooks[static_cast<size_t>(_runner->CurrState)]);
}

}  // namespace ember
