#pragma once

#include <memory>
#include <vector>

#include "level_play/damage/damageable.h"

namespace ember {

class BonusManager;
class TempBonus;

// Something that is about to happen to a character.
class IPlayerIntent {
 public:
  virtual ~IPlayerIntent() = default;
  virtual void Apply(GameObject& player) = 0;
};

using IntentPtr = std::unique_ptr<IPlayerIntent>;

// A hit: it costs one heart.
class KillIntent final : public IPlayerIntent {
 public:
  void Apply(GameObject& player) override;

  int dmgSourceId = DamageSourceId::kNoPlayer;
};

// Stands for another intent, which later filters can still see.
class WrappedIntent : public IPlayerIntent {
 public:
  explicit WrappedIntent(IntentPtr wrapped) : Wrapped(std::move(wrapped)) {}

  IntentPtr Wrapped;
};

// An intent that will not happen.
class CancelIntent final : public WrappedIntent {
 public:
  using WrappedIntent::WrappedIntent;
  void Apply(GameObject& /*player*/) override {}
};

// Has a say in what happens to a character. Its owner keeps it; once it is gone it passes all.
class IIntentFilter : public Entity {
 public:
  // Returns the intent, another one, or a cancelled form of it.
  virtual IntentPtr Filter(BonusManager& player, IntentPtr intent) = 0;
  virtual std::string_view Name() const = 0;
};

using IntentPipeline = std::vector<Ref<IIntentFilter>>;

namespace IntentUtils {
IntentPtr Apply(const IntentPipeline& pipeline, BonusManager& player, IntentPtr intent);
IntentPtr Cancel(IntentPtr intent);
}  // namespace IntentUtils

// Keeps a character's lasting bonuses and the filters that they put in the way of its intents.
class BonusManager : public Component {
 public:
  explicit BonusManager(Ref<GameObject> effectHolder) : effectHolder(effectHolder) {}

  // Passes the intent through the filters, oldest first, and applies what comes out.
  void Intent(IntentPtr intent);

  virtual void AddIntentFilter(IIntentFilter& filter);
  virtual void RemoveIntentFilter(IIntentFilter& filter);
  void AddBonus(TempBonus& bonus);
  void RemoveBonus(TempBonus& bonus);

  const std::vector<Ref<TempBonus>>& Bonuses() const { return _bonus; }

  Ref<GameObject> effectHolder;  // The effects of bonuses are shown below it.

 private:
  std::vector<Ref<TempBonus>> _bonus;
  IntentPipeline _intentPipeline;
};

}  // namespace ember
