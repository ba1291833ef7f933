#pragma once

#include "level_play/player/intents.h"
#include "level_play/player/inventory.h"

namespace ember {

// A pickup lying on the field. In an online match it takes effect only when the server confirms.
class BaseBonus : public Component {
 public:
  virtual void OnPickUp(BonusManager& player);
  // Gives it to that character, whoever touched it.
  void PickUpCb(GameObject& player);
  void SetVisible(bool visible);

  Signal<> PickedUp;
  bool pickedUp = false;

 protected:
  void OnTriggerEnter(Collider& other) override;

  // Takes it off the field but lets its routines run on.
  void Park();
};

// An instant bonus that shows a short effect over whoever picks it up.
class PickUpBonusEffect : public BaseBonus {
 public:
  void OnPickUp(BonusManager& player) override;

  Template effect;
  float animationTime = 1;

 private:
  virtual void Grant(SimpleInventory& /*inventory*/) const {}
};

// More bombs at a time.
class BombCountBonus final : public PickUpBonusEffect {
 public:
  int AdditionalBombsCount = 1;

 private:
  void Grant(SimpleInventory& inventory) const override;
};

// Longer fire.
class BombPowerBonus final : public PickUpBonusEffect {
 public:
  int ExplosionSize = 1;

 private:
  void Grant(SimpleInventory& inventory) const override;
};

// A faster mount.
class SpeedBonus final : public PickUpBonusEffect {
 public:
  int SpeedBonusValue = 1;

 private:
  void Grant(SimpleInventory& inventory) const override;
};

// A bag of coins for the level's reward; worth nothing in a match.
class PurseBonus : public BaseBonus {
 public:
  void OnPickUp(BonusManager& player) override;
  virtual int Coins() const { return minCoins; }

  int minCoins = 100;
  Template effect;  // Shown over the picker, if set; it removes itself.
};

}  // namespace ember
