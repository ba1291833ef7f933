#pragma once

#include "game_state/tags.h"
#include "level_play/damage/base_character.h"

namespace ember {

// What makes a character hostile: the base of every enemy, the golem and the bots.
class BaseEnemy : public BaseCharacter, public TagInterfaces::IHostileCharacter {};

// The health of an ordinary enemy. Every hit counts, whoever dealt it; one that it survives raises
// `Hurt`.
class EnemyHealthController final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;

  int EnemyMaxHealth = 1;
  int CurrHealth = 0;

 private:
  void OnCreate() override { CurrHealth = EnemyMaxHealth; }
};

}  // namespace ember
