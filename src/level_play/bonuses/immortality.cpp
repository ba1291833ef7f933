/*
 * Makes a player immune by filtering the player's intents. A pickup offers itself as an intent;
 * once activated, it installs a filter that cancels hits and weaker bonuses. The timed kind counts
 * its time in RunOut and asks its owner to remove it, while the premium kind has no clock.
 */
#include "level_play/bonuses/immortality.h"

#include "level_play/bonuses/shield.h"

namespace ember {

IntentPtr ImmortalityFilter::Filter(BonusManager& /*player*/, IntentPtr intent) {
  if (IsIntent<AddImmortalityIntent>(intent)) {
    // Bonus is the one already running: it starts its time afresh, and the newcomer's intent is
    // cancelled.
    Bonus.Restore();
  } else if (!IsIntent<KillIntent, AddShieldIntent>(intent)) {
    return intent;
  }
  return IntentUtils::Cancel(std::move(intent));
}

void ImmortalityBonus::OnPickUp(BonusManager& player) {
  TempBonusEffect::OnPickUp(player);
  player.Intent(std::make_unique<AddImmortalityIntent>(*this));
  Park();
}

void ImmortalityBonus::Activate(BonusManager& player) {
  TempBonusEffect::Activate(player);
  Restore();
  player.AddIntentFilter(_filter);
  StartRoutine(RunOut());
}

void ImmortalityBonus::Deactivate(BonusManager& player) {
  TempBonusEffect::Deactivate(player);
  CurrentState = State::None;
  player.RemoveIntentFilter(_filter);
}

void ImmortalityBonus::Restore() {
  CurrentState = State::Active;
  _currentTime = 0;
  SwitchSound(activeSound);
  ShowLook(Look::Active);
}

Routine ImmortalityBonus::RunOut() {
  // Restore zeroes the clock under this running loop, which extends it without a second routine.
  // By default fading starts after 11 s and the end comes at 14 s; another pickup at 12 s brings
  // back Active and moves the end to 26 s.
  while (_currentTime < ImmortalityTime) {
    co_await NextFrame{};
    _currentTime += Time::Delta();
    if (_currentTime > deactivationTime && CurrentState == State::Active) {
      CurrentState = State::Fading;
      SwitchSound(fadingSound);
      ShowLook(Look::Fading);
    }
  }
  if (_owner) _owner->RemoveBonus(*this);
}

IntentPtr ImmortalityPremiumFilter::Filter(BonusManager& /*player*/, IntentPtr intent) {
  if (!IsIntent<KillIntent, AddShieldIntent, AddImmortalityIntent>(intent)) return intent;
  return IntentUtils::Cancel(std::move(intent));
}

void ImmortalityBonusPremium::OnPickUp(BonusManager& player) {
  TempBonusEffect::OnPickUp(player);
  player.Intent(std::make_unique<AddImmortalityPremiumIntent>(*this));
  Park();
}

void ImmortalityBonusPremium::Activate(BonusManager& player) {
  TempBonusEffect::Activate(player);
  // Deactivate does nothing for this kind, so the filter isn't taken off there.
  player.AddIntentFilter(_filter);
}

}  // namespace ember
