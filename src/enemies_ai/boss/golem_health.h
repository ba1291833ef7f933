#pragma once

#include "level_play/damage/damageable.h"
#include "platform/audio/sound.h"

namespace ember {

// The golem's health: five hits of any strength, each of the first four breaking a part of it.
class BigEnemyHealthController final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;

  int Health() const { return _health; }
  bool IsDead() const { return _health == 0; }

  Ref<Damageable> heads;
  Ref<Damageable> leftArms;
  Ref<Damageable> legs;
  Ref<Damageable> rightArms;
  Ref<Damageable> torso;
  Sound GotDmgEff;
  Sound DeadEff;

 private:
  int _health = 5;
  bool _immortal = false;
};

}  // namespace ember
