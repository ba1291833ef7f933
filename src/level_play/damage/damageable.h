#pragma once

#include <functional>

#include "platform/core/core.h"

namespace ember {

// Who caused a hit: one of these, or the id of a player of the match.
namespace DamageSourceId {
inline constexpr int kNoPlayer = -1;
inline constexpr int kUnownedFire = -2;
}  // namespace DamageSourceId

// Anything that can be hit.
class Damageable : public Component {
 public:
  virtual void Damage(int damage, int dmgSourceID) = 0;
  virtual void Heal(int /*heal*/) {}

  // Costs the character on this object one health point, unless it lost one in the last second.
  // It hides the function that removes an object: subclasses write `ember::Destroy` for that.
  virtual void Destroy();

  virtual void ResetHealth(int maxHealth) { CurrentHealth = MaxHealth = maxHealth; }
  void ResetHealth() { CurrentHealth = MaxHealth; }

  // For the caller to start. Each hits at the end of a frame, if this still exists by then.
  Routine DamageDelayed(int damage, float delay);
  Routine DamageOnTrigger(int damage, std::function<bool()> trigger);
  Routine DamageDelayedToEndOfFrame(int damage);

  // Raised by `Destroy` when a point is lost, after the death if it was the last.
  Signal<> Hurt;

  int MaxHealth = 1;
  int CurrentHealth = 0;

 private:
  bool _dmgCooldown = false;
};

// Counts its health down and is then removed: a block, above all.
class Destructable : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;

  // Raised once, with the source of the finishing hit.
  Signal<int> OnDestructed;

  int health = 1;
  bool DontDestroyAfterHPZero = false;
};

namespace ExtUtils {
bool IsDestructable(Ref<GameObject> object);
inline Ref<Damageable> GetDamageable(const GameObject& object) { return object.Get<Damageable>(); }
}  // namespace ExtUtils

}  // namespace ember
