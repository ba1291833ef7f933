/*
 * Runs a lurking enemy from one routine, Upd, which in each round finds the nearest victim, hides
 * while it is far, rises when it comes within distan_ready, and makes a wave if it is within
 * reach. A wave puts one tentacle on each free cell around. Each tentacle then waits, strikes its
 * own cell and removes itself, without further orders from the lurker.
 */
#include "enemies_ai/enemies/tentacle_enemy.h"

#include "enemies_ai/enemies/death_effect.h"
#include "enemies_ai/enemies/victims.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/grid/grid.h"
#include "platform/physics/physics.h"

namespace ember {
namespace {

constexpr float kRisingTime = 1;
// A wave is made for a victim within this many times the spread of the tentacles.
constexpr float kReachShare = 1.9f;
// How far through its animation a tentacle strikes, and how much of its cell.
constexpr float kWarningShare = 0.3f;
constexpr float kStruckShare = 0.9f;

// The player and captives must not count as occupying a cell, or no tentacle would rise under
// them.
bool OccupiesCell(const GameObject& object) {
  return !object.HasTag(Tags::CHARACTER) && !object.HasTag(Tags::CAPTIVE) &&
         !object.HasTag(Tags::UNTAGGED) && !object.HasTag(Tags::POINT);
}

}  // namespace

Ref<GameObject> static_enemy2::FindClosest() const { return EnemyTargetRule(*this, character); }

bool static_enemy2::DoDamage(Ref<GameObject> closest) {
  // With a dist of 2 the reach is 3.8. A missing victim is infinitely far away and so is refused
  // here.
  if (DistanceToVictim(*this, closest) >= kReachShare * dist) return false;
  MakeWave();
  _anim->SetState(LurkerState::Attack);
  _anim->Get<Animator>()->SetTrigger("Wave");
  TempAudioSource::Create(AttackClip);
  return true;
}

void static_enemy2::MakeWave() {
  for (const Vec3& cell : FindFreeCellls()) {
    Instantiate(Tentacle, cell).Get<TentacleControl>()->Owner = this;
  }
}

std::vector<Vec3> static_enemy2::FindFreeCellls() const {
  const Vec2i home = ExtUtils::FromVectorToInt(Position());
  // Its own cell counts as taken, so that no tentacle rises through the lurker.
  std::vector<Vec2i> occupied{home};
  for (const Ref<Collider>& collider : Physics::OverlapBox(Position(), Vec2{2 * dist})) {
    if (!OccupiesCell(collider->Object())) continue;
    occupied.push_back(ExtUtils::FromVectorToInt(collider->Position()));
  }

  // Rounded down to whole cells: a dist of 2.5 steps gives 2, a square of 5 by 5 cells, of which
  // at most 24 are free.
  const int spread = static_cast<int>(std::floor(dist / Consts::Step));
  std::vector<Vec3> free;
  for (int x = home.x - spread; x <= home.x + spread; ++x) {
    for (int y = home.y - spread; y <= home.y + spread; ++y) {
      if (std::ranges::count(occupied, Vec2i{x, y}) > 0) continue;
      free.push_back(ExtUtils::FromGridToVector(x, y));
    }
  }
  return free;
}

void static_enemy2::Attack(Ref<GameObject> target) { StrikeVictim(target); }

void static_enemy2::Start() {
  BaseEnemy::Start();
  character = FindWithTag(Tags::CHARACTER);
  StartRoutine(Upd(), "Upd");
}

void static_enemy2::OnDied() {
  // Must come before the death effect is scheduled, as it would stop that routine too.
  StopAllRoutines();
  if (DeathEff) {
    StartRoutine(CallAfter(Seconds{_anim->interval},
                           [this] { PlayDeathEffect(Instantiate(DeathEff, Position())); }));
  }
  BaseEnemy::OnDied();
}

Routine static_enemy2::Upd() {
  bool ready = false;
  while (true) {
    const Ref<GameObject> victim = FindClosest();
    if (DistanceToVictim(*this, victim) >= distan_ready) {
      _anim->SetState(LurkerState::Hide);
      ready = false;
    } else {
      // The lurker rises once per approach; the pause is not repeated until the victim has been
      // out of range.
      if (!std::exchange(ready, true)) {
        _anim->SetState(LurkerState::Ready);
        co_await Seconds{kRisingTime};
      }
      // The victim may have moved or gone during the pause, so DoDamage measures the distance
      // again.
      if (DoDamage(victim)) {
        co_await Seconds{interval};
      } else {
        co_await NextFrame{};
      }
    }
    co_await NextFrame{};
  }
}

Routine TentacleControl::DoDamage() {
  co_await NextFrame{};
  co_await Seconds{kWarningShare * AnimAttackLength};
  const auto found = Physics::OverlapBox(Position(), Vec2{kStruckShare * Consts::Step});
  for (const std::string_view tag : {Tags::CHARACTER, Tags::CAPTIVE}) {
    const auto victim =
        std::ranges::find_if(found, [tag](const auto& one) { return one->Object().HasTag(tag); });
    if (victim != found.end()) StrikeVictim((*victim)->Object());
  }
  // The rest of the animation: of 1 second, about 0.3 passed before the strike and 0.7 follows.
  Destroy(Object(), (1 - kWarningShare) * AnimAttackLength);
}

}  // namespace ember
