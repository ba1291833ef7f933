/*
 * Takes health away in two ways: `Damageable::Destroy` costs a character one point per call, with
 * a cooldown between losses, while `Destructable::Damage` subtracts the whole damage and by
 * default removes the object at zero. The delayed hits all end in `HitAtEndOfFrame`, which calls
 * the virtual `Damage`.
 */
#include "level_play/damage/damageable.h"

#include "game_state/tags.h"
#include "level_play/damage/base_character.h"

namespace ember {
namespace {

constexpr float kHitCooldown = 1;

Routine HitAtEndOfFrame(Ref<Damageable> target, int damage) {
  co_await EndOfFrame{};
  if (target) target->Damage(damage, DamageSourceId::kNoPlayer);
}

Routine HitAfter(Ref<Damageable> target, int damage, float delay) {
  co_await Seconds{delay};
  co_await HitAtEndOfFrame(target, damage);
}

Routine HitWhen(Ref<Damageable> target, int damage, std::function<bool()> trigger) {
  while (!trigger()) co_await NextFrame{};
  co_await HitAtEndOfFrame(target, damage);
}

}  // namespace

void Damageable::Destroy() {
  const Ref<BaseCharacter> character = Get<BaseCharacter>();
  if (_dmgCooldown || !character) return;
  _dmgCooldown = true;
  StartRoutine(CallAfter(Seconds{kHitCooldown}, [this] { _dmgCooldown = false; }));
  // With 2 points, the first loss leaves 1 and the character lives; the next one gives 0 and
  // kills.
  if (--CurrentHealth < 1) character->SetIsDead(true);
  Hurt.Raise();
}

Routine Damageable::DamageDelayed(int damage, float delay) { return HitAfter(this, damage, delay); }

Routine Damageable::DamageOnTrigger(int damage, std::function<bool()> trigger) {
  return HitWhen(this, damage, std::move(trigger));
}

Routine Damageable::DamageDelayedToEndOfFrame(int damage) { return HitAtEndOfFrame(this, damage); }

void Destructable::Damage(int damage, int dmgSourceID) {
  // Hits on spent health end here, so `OnDestructed` is not repeated when `DontDestroyAfterHPZero`
  // keeps the object.
  if (health <= 0) return;
  health -= damage;
  if (health > 0) return;
  OnDestructed.Raise(dmgSourceID);
  if (!DontDestroyAfterHPZero) ember::Destroy(Object());
}

bool ExtUtils::IsDestructable(Ref<GameObject> object) {
  return object && (object->HasTag(Tags::BLOCK_DESTRUCTABLE) || object->Get<Destructable>());
}

}  // namespace ember
