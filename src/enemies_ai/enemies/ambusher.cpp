/*
 * Runs an enemy that stays put and attacks by the clock. Until the dead state shows, the `Upd`
 * loop measures the distance to the victim that the target rule picks. One nearer than
 * `distan_ready` sets off two routines side by side, one for the sound and the reach marker and
 * one for the damage checks, and the loop then waits out `interval`. Death stops them all.
 */
#include "enemies_ai/enemies/ambusher.h"

#include "enemies_ai/enemies/victims.h"
#include "game_state/audio/temp_audio_source.h"

namespace ember {
namespace {

constexpr std::string_view kStartAnimation = "StartAnimation";
constexpr std::string_view kDoDamage = "DoDamage";
constexpr int kChecksInAttack = 7;
constexpr float kCheckInterval = 0.1f;
constexpr float kAttackVolume = 0.3f;

}  // namespace

Ref<GameObject> static_enemy::FindClosest() const { return EnemyTargetRule(*this, character); }

void static_enemy::Attack(Ref<GameObject> target) {
  StrikeVictim(target);
  _anim->SetState(AmbusherState::enemy_atack);
}

void static_enemy::Start() {
  BaseEnemy::Start();
  _anim = Object().GetInChildren<AmbusherAnimation>();
  attack_radius->SetActive(false);
  character = FindWithTag(Tags::CHARACTER);
  StartRoutine(Upd(), "Upd");
}

void static_enemy::OnDied() {
  StopAllRoutines();
  // `StartAnimation` may have been stopped before it could hide the marker.
  attack_radius->SetActive(false);
  BaseEnemy::OnDied();
}

Routine static_enemy::Upd() {
  while (_anim->State() != AmbusherState::enemy_dead) {
    if (DistanceToVictim(*this, FindClosest()) < distan_ready) {
      _anim->SetState(AmbusherState::enemy_ready);
      // The names keep a second copy from starting if `interval` is shorter than an attack.
      if (!IsRoutineRunning(kStartAnimation)) StartRoutine(StartAnimation(), kStartAnimation);
      if (!IsRoutineRunning(kDoDamage)) StartRoutine(DoDamage(), kDoDamage);
      co_await Seconds{interval};
    } else {
      _anim->SetState(AmbusherState::enemy_idle);
    }
    // Without this wait the idle branch would spin for ever within one frame.
    co_await NextFrame{};
  }
  SetIsDead(true);
}

Routine static_enemy::StartAnimation() {
  if (const auto sound = TempAudioSource::Create(AttackClip))
    sound->Source().volume = kAttackVolume;
  attack_radius->SetActive(true);
  co_await Seconds{animationTime};
  attack_radius->SetActive(false);
  _anim->SetState(AmbusherState::enemy_idle);
}

Routine static_enemy::DoDamage() {
  co_await NextFrame{};
  // The seven checks span about 0.6 seconds, so a victim who comes in late is struck too, and one
  // who stays is struck at each check.
  for (int check = 0; check < kChecksInAttack; ++check) {
    const Ref<GameObject> victim = FindClosest();
    if (DistanceToVictim(*this, victim) < dist) Attack(victim);
    co_await Seconds{kCheckInterval};
  }
}

}  // namespace ember
