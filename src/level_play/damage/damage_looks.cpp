/*
 * Turns hits and heals into visible changes, by swapping a sprite or a pair of objects, or passes
 * them on to a list of other damageables. No health is kept here, so the amounts matter only to
 * the members of that list.
 */
#include "level_play/damage/damage_looks.h"

#include "game_state/ext_utils.h"

namespace ember {

void DamagableSprite::OnCreate() {
  if (!bodyPart) bodyPart = Get<SpriteRenderer>();
  // Remembers the present sprite as the healthy one, since a hit overwrites it.
  if (bodyPart && !healthySprite) healthySprite = bodyPart->sprite;
}

void DamagableSprite::Damage(int /*damage*/, int /*dmgSourceID*/) {
  if (!bodyPart) return Log::Debug("{}", Object().Name());
  bodyPart->sprite = damagedSprite;
}

void DamagableSprite::Heal(int /*heal*/) {
  if (bodyPart) bodyPart->sprite = healthySprite;
}

void DamageableList::Damage(int damage, int dmgSourceID) {
  for (const Ref<Damageable>& member : damageables) {
    if (member) member->Damage(damage, dmgSourceID);
  }
}

void DamageableList::Heal(int heal) {
  for (const Ref<Damageable>& member : damageables) {
    if (member) member->Heal(heal);
  }
}

void DamageSwitcher::Damage(int /*damage*/, int /*dmgSourceID*/) {
  if (DamageDone.HasSubscribers()) {
    Log::Debug("!!! Captive bars: damage done");
    DamageDone.Raise();
  }
  ExtUtils::Enable(damaged);
  ExtUtils::Disable(healthy);
}

void DamageSwitcher::Heal(int /*heal*/) {
  ExtUtils::Enable(healthy);
  ExtUtils::Disable(damaged);
}

}  // namespace ember
