#pragma once

#include <vector>

#include "level_play/bonuses/temp_bonus.h"
#include "platform/graphics/sprite_renderer.h"

namespace ember {

// Spends a shield on hits, renews it with other shields, and lets it yield to immortality.
class ShieldIntentFilter final : public IIntentFilter {
 public:
  explicit ShieldIntentFilter(ShieldBonus& bonus) : Bonus(bonus) {}

  IntentPtr Filter(BonusManager& player, IntentPtr intent) override;
  std::string_view Name() const override { return "ShieldIntentFilter"; }

  ShieldBonus& Bonus;
};

// Absorbs hits, stepping down in colour with each.
class ShieldBonus final : public TempBonusEffect {
 public:
  // Above 0, the number of hits left.
  enum class State { None = -1, Removing, ShieldRed, ShieldYellow, ShieldWhite };

  void OnPickUp(BonusManager& player) override;
  void Activate(BonusManager& player) override;
  void Deactivate(BonusManager& player) override;

  void Damage();
  void Restore();
  void ForceStop();
  void SetEffectColor(State state) const;

  float shieldDisableInterval = 0;  // From a hit to the test whether it is spent.
  State StartState = State::Removing;
  State CurrentState = State::Removing;

 private:
  void CheckRemovalAfter(float delay);

  ShieldIntentFilter _filter{*this};
  bool _cooldown = false;
  bool _removalCheckPending = false;
};

// Gives a set of sprites one of several colours.
class SpriteColorSwitcher final : public Component {
 public:
  void ChangeColor(int id);

  std::vector<Ref<SpriteRenderer>> Sprites;
  std::vector<Color> Colors;
};

}  // namespace ember
