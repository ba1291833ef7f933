/*
 * Calls `OnDied` only when a living character is declared dead.
 */
#include "level_play/damage/base_character.h"

namespace ember {

void BaseCharacter::SetIsDead(bool dead) {
  if (dead && !_dead) OnDied();
  _dead = dead;
}

}  // namespace ember
