/*
 * While the boss lives and has found the player, each frame acts on CurrState and then picks the
 * next state, so a new state first acts a frame later. The mover supplies the way and its
 * direction, the attack trigger says when something is in reach, and the animation's look doubles
 * as the sign that a blow is still under way. Death is polled from the health component.
 */
#include "enemies_ai/boss/golem.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/grid/grid.h"

namespace ember {
namespace {

// The ground is marked once more this far through a blow, whether it hit or not.
constexpr float kAftershockShare = 0.9f;
constexpr float kAftershockTime = 0.5f;
constexpr float kTinyStep = 0.15f;

}  // namespace

void biggolem::Start() {
  BaseEnemy::Start();
  _movement = Get<BigGolemMovementControl>();
  _audio = Get<AudioSource>();
  if (!healthController) healthController = Get<BigEnemyHealthController>();
  length();
}

void biggolem::Update() {
  _currentCooldown -= Time::Delta();
  // FollowPlayer reads the character's position unchecked, so no state may act before LateUpdate
  // has found it.
  if (!character || healthController->IsDead()) return;
  Act();
  CurrState = NextState();
  // Blocked ways and tiny steps come in quick succession: facing each would make it flicker.
  if (_movement->CanMove() && !_movement->ReachTarget(kTinyStep))
    Rotation->LookAt(_movement->Direction);
}

void biggolem::LateUpdate() {
  // The two IsDead differ: the health's turns true when no hits are left, the golem's own is set
  // by Kill, so this runs once.
  if (healthController->IsDead() && !IsDead()) Kill();
  if (!character) character = FindWithTag(Tags::CHARACTER);
}

void biggolem::Act() {
  switch (CurrState) {
    case GolemState::Idle:
      StopWalkSound();
      golemAnimation->SetState(GolemLook::Idle);
      if (!PlayerWithin(dist)) _movement->SetRndTargetDestination();
      break;
    case GolemState::FollowPlayer:
      // The player's position is read again only when the last leg is done, so the golem walks to
      // where the player stood.
      if (_movement->ReachTarget()) _movement->SetTarget(character->Position());
      Walk();
      break;
    case GolemState::Crawl:
      _movement->ReachTarget() ? _movement->SetRndTargetDestination() : Walk();
      break;
    case GolemState::Attack:
      StopWalkSound();
      if (_currentCooldown >= 0) break;
      TempAudioSource::Create(AttackAudio);
      attack_character();
  }
}

// From Idle, with dist 2 and HuntPlayerDistance 6, a player 4 away is chased if the way is free;
// at 1 or 8 the golem stays Idle unless a blow is ready. A chase checks no distance: a ready blow
// ends it, or a blocked way, which turns it into Crawl.
biggolem::GolemState biggolem::NextState() const {
  using enum GolemState;
  const auto attackOr = [this](GolemState other) { return BlowIsReady() ? Attack : other; };
  const bool free = _movement->CanMove();
  switch (CurrState) {
    case Idle:
      return !PlayerWithin(dist) && IsHunting() && free ? FollowPlayer : attackOr(Idle);
    case FollowPlayer:
      return attackOr(free ? FollowPlayer : Crawl);
    case Crawl:
      return free && IsHunting() ? FollowPlayer : attackOr(free ? Crawl : Idle);
    case Attack:
      break;
  }
  // FinishStrike sets the look back to Idle, and that releases this state.
  if (golemAnimation->State() == GolemLook::Attacking) return Attack;
  if (!free) return Idle;
  if (PlayerWithin(dist)) return attackOr(Idle);
  return IsHunting() ? FollowPlayer : Crawl;
}

bool biggolem::PlayerWithin(float range) const {
  return character && glm::distance(Position(), character->Position()) < range;
}

void biggolem::Walk() {
  if (!_movement->CanMove()) return;
  if (_audio && !_audio->IsPlaying()) _audio->Play();
  golemAnimation->SetState(GolemLook::Moving);
  _movement->MakeMove();
}

void biggolem::StopWalkSound() {
  if (_audio) _audio->Stop();
}

void biggolem::attack_character() {
  if (!attackTrigger->attack) return;
  golemAnimation->SetState(GolemLook::Attacking);
  const auto impact = [this](const Vec3& position) {
    ShowImpact(position, kAftershockShare * AttackAnimLength);
  };
  StartRoutine(FinishStrike(attackTrigger->DestroyDamageablesInView(Random::Range(1, 3), impact)));
  _currentCooldown = attackCooldown;
}

// The list is taken by value, since it must last through the waits. With an AttackAnimLength of 2,
// the second marks appear after 1.8 seconds and the look returns to Idle after 2.
Routine biggolem::FinishStrike(std::vector<Vec3> targets) {
  co_await Seconds{kAftershockShare * AttackAnimLength};
  for (const Vec3& target : targets) ShowImpact(target, kAftershockTime);
  co_await Seconds{(1 - kAftershockShare) * AttackAnimLength};
  golemAnimation->SetState(GolemLook::Idle);
}

void biggolem::ShowImpact(const Vec3& position, float seconds) const {
  if (AttackEff) Destroy(Instantiate(AttackEff, ExtUtils::SnapToGrid(position)), seconds);
}

void biggolem::Kill() {
  StopWalkSound();
  Rotation->LookDown();
  SetIsDead(true);
}

void biggolem::ChooseState() {
  if (ProcessAttack()) return;
  if (_movement->IsAllStoped()) return Log::Debug("I stop.");
  Log::Debug("I can move, so I move.");
  // The comparison is exact, so a leg ends only on the very point or at a blocked way. length()
  // measures along the mover's direction and so must follow ChooseDirection.
  if (Position() == _ownPoint || !_movement->CanMove()) {
    ChooseDirection();
    length();
  }
  if (_movement->CanMove()) translate_enemy();
}

void biggolem::ChooseState2() {
  if (ProcessAttack()) return;
  if (_movement->ReachTarget() || !_movement->CanMove()) ChooseDirection();
  Walk();
}

bool biggolem::ProcessAttack() {
  if (!BlowIsReady()) return false;
  attack_character();
  return true;
}

void biggolem::length() {
  // The upper end is left out: with `rand_namb` at 3 this gives 2 each time.
  const auto steps = static_cast<float>(Random::Range(2, rand_namb));
  _ownPoint = Position() + ExtUtils::DirToVector(_movement->Direction) * step * steps;
}

void biggolem::ChooseDirection() {
  if (character) Log::Debug("dis = {}", glm::distance(Position(), character->Position()));
  Log::Debug("huntPlayer = {}", IsHunting());
  if (character && (attackTrigger->follow || IsHunting())) {
    _movement->SetTarget(character->Position());
  } else {
    _movement->SetRndTargetDestination();
  }
}

void biggolem::MoveTo(const Vec3& position) {
  SetPosition(MoveTowards(Position(), position, _movement->Speed * Time::Delta()));
}

void biggolem::Attack() {
  Get<BigEnemyAttack>()->Attack(ExtUtils::DirToVector(_movement->Direction), AttackAnimLength / 2);
}

}  // namespace ember
