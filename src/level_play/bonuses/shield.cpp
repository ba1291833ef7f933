/*
 * Gives a player a shield that loses one level per hit. Its filter cancels hits and passes them to
 * Damage, merges a second shield into the running one, and steps aside for immortality. Damage and
 * ForceStop only lower the state; the removal itself happens in a delayed check, which asks the
 * owner to drop the bonus.
 */
#include "level_play/bonuses/shield.h"

#include "level_play/bonuses/immortality.h"

namespace ember {
namespace {

constexpr float kHitCooldown = 1;
constexpr float kForcedStopDelay = 0.01f;

}  // namespace

IntentPtr ShieldIntentFilter::Filter(BonusManager& /*player*/, IntentPtr intent) {
  // A shield already stopped lets everything through, hits included, while it waits for its
  // removal.
  if (Bonus.CurrentState == ShieldBonus::State::None) return intent;
  if (IsIntent<KillIntent>(intent)) {
    Bonus.Damage();
    return IntentUtils::Cancel(std::move(intent));
  }
  if (const auto* another = dynamic_cast<const AddShieldIntent*>(intent.get())) {
    // Levels don't add up: the stronger start level wins, and Restore then refills the shield to
    // it.
    Bonus.StartState = std::max(Bonus.StartState, another->Bonus->StartState);
    Bonus.Restore();
    return IntentUtils::Cancel(std::move(intent));
  }
  if (IsIntent<AddImmortalityIntent, AddImmortalityPremiumIntent>(intent)) Bonus.ForceStop();
  return intent;
}

void ShieldBonus::OnPickUp(BonusManager& player) {
  player.Intent(std::make_unique<AddShieldIntent>(*this));
  TempBonusEffect::OnPickUp(player);
  Park();
}

void ShieldBonus::Activate(BonusManager& player) {
  TempBonusEffect::Activate(player);
  Restore();
  player.AddIntentFilter(_filter);
}

void ShieldBonus::Deactivate(BonusManager& player) {
  TempBonusEffect::Deactivate(player);
  player.RemoveIntentFilter(_filter);
  CurrentState = State::None;
  Destroy(Object());
}

void ShieldBonus::Damage() {
  // Hits within a second of a counted one cost no level, yet the filter still cancels them.
  if (std::exchange(_cooldown, true)) return;
  StartRoutine(CallAfter(Seconds{kHitCooldown}, [this] { _cooldown = false; }));
  if (CurrentState != State::None) {
    CurrentState = static_cast<State>(static_cast<int>(CurrentState) - 1);
    SetEffectColor(CurrentState);
    if (CurrentState == State::Removing) ShowLook(Look::Fading);
  }
  SwitchSound(fadingSound);
  CheckRemovalAfter(shieldDisableInterval);
}

void ShieldBonus::Restore() {
  ShowLook(Look::Active);
  SwitchSound(activeSound);
  CurrentState = StartState;
  SetEffectColor(StartState);
}

void ShieldBonus::ForceStop() {
  CurrentState = State::None;
  CheckRemovalAfter(kForcedStopDelay);
}

void ShieldBonus::SetEffectColor(State state) const {
  // Levels above Removing have colours, indexed one below their value: a state with value 2 takes
  // Colors[1].
  if (state <= State::Removing || !_effect) return;
  _effect->Get<SpriteColorSwitcher>()->ChangeColor(static_cast<int>(state) - 1);
}

void ShieldBonus::CheckRemovalAfter(float delay) {
  // One check is enough, as it reads the state only when it fires. A later ForceStop therefore
  // relies on the pending check and its delay.
  if (std::exchange(_removalCheckPending, true)) return;
  StartRoutine(CallAfter(Seconds{delay}, [this] {
    _removalCheckPending = false;
    // A shield picked up during the delay has raised the state again through Restore, and then the
    // bonus stays.
    if (CurrentState <= State::Removing && _owner) _owner->RemoveBonus(*this);
  }));
}

void SpriteColorSwitcher::ChangeColor(int id) {
  const Color color = Colors.at(static_cast<size_t>(id)).WithAlpha(1);
  for (const Ref<SpriteRenderer>& sprite : Sprites) sprite->color = color;
}

}  // namespace ember
