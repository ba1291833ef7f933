/*
 * Counts the golem's hits and passes each of the first four on to a body part, while biggolem
 * polls IsDead for the end.
 */
#include "enemies_ai/boss/golem_health.h"

#include "game_state/audio/temp_audio_source.h"

namespace ember {
namespace {

constexpr float kProtectionTime = 1;

}  // namespace

void BigEnemyHealthController::Damage(int /*damage*/, int /*dmgSourceID*/) {
  if (_immortal || IsDead()) return;
  TempAudioSource::Create(GotDmgEff);
  if (--_health == 0) {
    TempAudioSource::Create(DeadEff);
    return;
  }
  const std::array byHealthLeft{torso, rightArms, legs, leftArms, heads};
  // Health 4 picks `heads`, 3 `leftArms`, 2 `legs` and 1 `rightArms`; 0 has returned above.
  const Ref<Damageable> part = byHealthLeft[static_cast<size_t>(_health)];
  if (!part) return;
  part->Damage(1, DamageSourceId::kNoPlayer);
  _immortal = true;
  StartRoutine(CallAfter(Seconds{kProtectionTime}, [this] { _immortal = false; }));
  Hurt.Raise();
}

}  // namespace ember
