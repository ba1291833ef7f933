#pragma once

#include <vector>

#include "level_play/damage/damageable.h"
#include "platform/graphics/sprite_renderer.h"

namespace ember {

// Shows one sprite when hit and another when healed.
class DamagableSprite final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;
  void Heal(int heal) override;

  Ref<SpriteRenderer> bodyPart;  // By default the one on this object.
  Sprite healthySprite;          // By default what that shows.
  Sprite damagedSprite;

 private:
  void OnCreate() override;
};

// Passes every hit and heal on to others.
class DamageableList final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;
  void Heal(int heal) override;

  std::vector<Ref<Damageable>> damageables;
};

// Shows one object when hit and another when healed, such as a broken and a whole cage.
class DamageSwitcher final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;
  void Heal(int heal) override;

  Signal<> DamageDone;
  Ref<GameObject> healthy;
  Ref<GameObject> damaged;
};

}  // namespace ember
