/*
 * Finds what stands in the golem's reach and strikes it, in two independent ways. AttackTrigger
 * reads its detector each physics step to set `attack` and `follow`, and on request starts a
 * delayed blow for each target it picks. BigEnemyAttack searches the scene by tag instead and
 * keeps the nearest.
 */
#include "enemies_ai/boss/golem_attack.h"

#include "enemies_ai/enemies/victims.h"
#include "game_state/tags.h"
#include "level_play/damage/damageable.h"
#include "level_play/player/player_health.h"

namespace ember {
namespace {

constexpr float kSwingTime = 0.5f;
constexpr int kBlowDamage = 100;

}  // namespace

std::vector<Vec3> AttackTrigger::DestroyDamageablesInView(int n, const Impact& doDamageCb) {
  std::vector<Vec3> positions;
  for (const Ref<GameObject>& visitor : closeDetector->Visitors()) {
    if (std::ssize(positions) >= n) break;
    if (!visitor || !visitor->Get<Damageable>()) continue;
    StartRoutine(Blow(visitor, doDamageCb));
    positions.push_back(visitor->Position());
  }
  return positions;
}

void AttackTrigger::FixedUpdate() {
  bool player = false;
  bool obstacle = false;
  for (const Ref<GameObject>& visitor : closeDetector->Visitors()) {
    if (!visitor) continue;
    player = player || visitor->Get<PlayerHealth>();
    obstacle = obstacle || visitor->HasTag(Tags::DANGER_BLOCK) ||
               (attackDestructable && visitor->Get<Destructable>());
  }
  follow = player && !obstacleInView;
  attack = player || obstacle;
}

// Both arguments are taken by value, since the routine outlives the call that started it.
Routine AttackTrigger::Blow(Ref<GameObject> target, Impact doDamageCb) {
  co_await Seconds{kSwingTime};
  // A target that is gone or has left the reach during the swing is spared, and no impact is
  // reported.
  if (!target || std::ranges::count(closeDetector->Visitors(), target) == 0) co_return;
  StrikeVictim(target, kBlowDamage);
  doDamageCb(target->Position());
}

void BigEnemyAttack::Attack(const Vec3& facing, float delay) {
  std::vector<Ref<GameObject>> targets;
  for (const std::string_view tag :
       {Tags::BLOCK_DESTRUCTABLE, Tags::CHARACTER, Tags::ENEMY, Tags::DANGER_BLOCK}) {
    for (const Ref<GameObject>& found : FindAllWithTag(tag)) {
      if (found.Get() != &Object() && found->Get<Damageable>()) targets.push_back(found);
    }
  }
  std::ranges::stable_sort(targets, {}, [this](auto& one) { return DistanceToVictim(*this, one); });
  // The list is cut to the nearest one or two before reach is tested, so a blow may hit fewer, or
  // nothing. The minimum keeps resize from adding null targets.
  targets.resize(std::min(targets.size(), static_cast<size_t>(Random::Range(1, 3))));
  for (const Ref<GameObject>& target : targets) {
    if (!Reaches(target->Position() - Position(), facing)) continue;
    StartRoutine(CallAfter(Seconds{delay}, [target] { StrikeVictim(target); }));
  }
}

bool BigEnemyAttack::Reaches(const Vec3& offset, const Vec3& facing) const {
  // `facing` must have length 1. With CAAngle at 90 the limit is the cosine of 45 degrees, about
  // 0.71: 40 degrees off passes, 50 fails.
  const bool inFront = glm::dot(Normalized(offset), facing) > std::cos(Radians(CAAngle / 2));
  return glm::length(offset) < CARangeUnder || (inFront && glm::length(offset) < CARangeFront);
}

}  // namespace ember
