/*
 * Subtracts each hit from an enemy's health, and declares the enemy dead at 0 or below.
 */
#include "enemies_ai/enemies/base_enemy.h"

namespace ember {

void EnemyHealthController::Damage(int damage, int /*dmgSourceID*/) {
  CurrHealth -= damage;
  if (CurrHealth > 0) return Hurt.Raise();
  Get<BaseEnemy>()->SetIsDead(true);
}

}  // namespace ember
