/*
 * Passes what happens to a character through its filters before it takes effect. Each filter
 * receives the output of the one before, so a hit cancelled by the first reaches the second as a
 * CancelIntent.
 */
#include "level_play/player/intents.h"

#include "level_play/bonuses/temp_bonus.h"

namespace ember {

void KillIntent::Apply(GameObject& player) {
  if (const Ref<Damageable> health = player.Get<Damageable>()) health->Destroy();
}

IntentPtr IntentUtils::Apply(const IntentPipeline& pipeline, BonusManager& player,
                             IntentPtr intent) {
  // A copy, so that a filter may add or remove one.
  for (const Ref<IIntentFilter>& filter : IntentPipeline(pipeline)) {
    if (filter) intent = filter->Filter(player, std::move(intent));
  }
  return intent;
}

IntentPtr IntentUtils::Cancel(IntentPtr intent) {
  return std::make_unique<CancelIntent>(std::move(intent));
}

void BonusManager::Intent(IntentPtr intent) {
  // Filters must not return null, as the result is used at once.
  IntentUtils::Apply(_intentPipeline, *this, std::move(intent))->Apply(Object());
}

void BonusManager::AddIntentFilter(IIntentFilter& filter) {
  Log::Debug("{}", filter.Name());
  _intentPipeline.emplace_back(filter);
}

void BonusManager::RemoveIntentFilter(IIntentFilter& filter) {
  // A filter added twice needs two removals, because this drops the first match alone.
  const auto entry = std::ranges::find(_intentPipeline, &filter, &Ref<IIntentFilter>::Get);
  if (entry != _intentPipeline.end()) _intentPipeline.erase(entry);
}

void BonusManager::AddBonus(TempBonus& bonus) {
  // Listed first, so Activate already finds the bonus in Bonuses().
  _bonus.emplace_back(bonus);
  bonus.Activate(*this);
}

void BonusManager::RemoveBonus(TempBonus& bonus) {
  std::erase(_bonus, Ref<TempBonus>(bonus));
  bonus.Deactivate(*this);
}

}  // namespace ember
