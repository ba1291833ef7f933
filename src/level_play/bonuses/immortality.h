#pragma once

#include "level_play/bonuses/temp_bonus.h"

namespace ember {

// Cancels hits and shields; another immortality only restarts the clock.
class ImmortalityFilter final : public IIntentFilter {
 public:
  explicit ImmortalityFilter(ImmortalityBonus& bonus) : Bonus(bonus) {}

  IntentPtr Filter(BonusManager& player, IntentPtr intent) override;
  std::string_view Name() const override { return "ImmortalityFilter"; }

  ImmortalityBonus& Bonus;
};

// Protects from everything for a time, and fades towards its end.
class ImmortalityBonus final : public TempBonusEffect {
 public:
  enum class State { Active, Fading, None };

  void OnPickUp(BonusManager& player) override;
  void Activate(BonusManager& player) override;
  void Deactivate(BonusManager& player) override;
  void Restore();

  float ImmortalityTime = 14;
  float deactivationTime = 11;  // When it begins to fade.
  State CurrentState = State::Active;

 private:
  Routine RunOut();

  ImmortalityFilter _filter{*this};
  float _currentTime = 0;
};

// Cancels hits, and the lesser bonuses that would add nothing.
class ImmortalityPremiumFilter final : public IIntentFilter {
 public:
  IntentPtr Filter(BonusManager& player, IntentPtr intent) override;
  std::string_view Name() const override { return "ImmortalityPremiumFilter"; }
};

// Protects for the rest of the level.
class ImmortalityBonusPremium final : public TempBonusEffect {
 public:
  void OnPickUp(BonusManager& player) override;
  void Activate(BonusManager& player) override;
  void Deactivate(BonusManager& /*player*/) override {}

 private:
  ImmortalityPremiumFilter _filter;
};

}  // namespace ember
