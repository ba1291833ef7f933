#pragma once

#include "level_play/bonuses/bonus.h"
#include "platform/audio/audio_source.h"

namespace ember {

// A bonus that stays with its character.
class TempBonus : public BaseBonus {
 public:
  virtual void Activate(BonusManager& /*player*/) { Activated.Raise(); }
  virtual void Deactivate(BonusManager& /*player*/) { Deactivated.Raise(); }

  Signal<> Activated;
  Signal<> Deactivated;
};

// A lasting bonus that is seen and heard on its character.
class TempBonusEffect : public TempBonus {
 public:
  void Activate(BonusManager& player) override;
  void Deactivate(BonusManager& player) override;

  // What the effect shows, in its "State".
  enum class Look { Active = 1, Fading = 2 };

  Template effect;
  Sound activeSound;
  Sound fadingSound;

 protected:
  virtual void OnEffectEnabled(BonusManager& player);
  virtual void OnEffectDisabled(BonusManager& player);

  // Both do nothing once the effect has gone with its character.
  void ShowLook(Look look) const;
  void SwitchSound(Sound clip) const;

  Ref<BonusManager> _owner;
  Ref<GameObject> _effect;
};

// The request to give a character a lasting bonus of one kind.
template <class Kind>
class AddBonusIntent final : public IPlayerIntent {
 public:
  explicit AddBonusIntent(Kind& bonus) : Bonus(bonus) {}

  void Apply(GameObject& player) override {
    if (const Ref<BonusManager> manager = player.Get<BonusManager>()) manager->AddBonus(*Bonus);
  }

  Ref<Kind> Bonus;
};

class ImmortalityBonus;
class ImmortalityBonusPremium;
class ShieldBonus;
using AddImmortalityIntent = AddBonusIntent<ImmortalityBonus>;
using AddImmortalityPremiumIntent = AddBonusIntent<ImmortalityBonusPremium>;
using AddShieldIntent = AddBonusIntent<ShieldBonus>;

// Whether the intent is of one of those kinds.
template <class... Kinds>
bool IsIntent(const IntentPtr& intent) {
  return (dynamic_cast<const Kinds*>(intent.get()) || ...);
}

}  // namespace ember
