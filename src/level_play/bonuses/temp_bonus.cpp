/*
 * Hangs an effect object with its looping sound on the character for as long as the bonus is
 * active.
 */
#include "level_play/bonuses/temp_bonus.h"

#include "level_play/field/event_sounds.h"
#include "platform/animation/animator.h"

namespace ember {

void TempBonusEffect::Activate(BonusManager& player) {
  // Raises `Activated` first, so its subscribers run before `_owner` and `_effect` are set.
  TempBonus::Activate(player);
  _owner = player;
  OnEffectEnabled(player);
}

void TempBonusEffect::Deactivate(BonusManager& player) {
  TempBonus::Deactivate(player);
  OnEffectDisabled(player);
}

void TempBonusEffect::OnEffectEnabled(BonusManager& player) {
  _effect = player.effectHolder->AddChild(effect);
  PlayLoop(*_effect, activeSound);
}

void TempBonusEffect::OnEffectDisabled(BonusManager& /*player*/) {
  // Empties `_effect` too, which turns later calls of `ShowLook` and `SwitchSound` into no-ops.
  Destroy(std::exchange(_effect, nullptr));
}

void TempBonusEffect::ShowLook(Look look) const {
  if (_effect) _effect->Get<Animator>()->SetInteger("State", static_cast<int>(look));
}

void TempBonusEffect::SwitchSound(Sound clip) const {
  if (_effect) _effect->Get<AudioSource>()->clip = clip;
}

}  // namespace ember
