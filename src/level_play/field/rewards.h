#pragma once

#include <vector>

#include "platform/core/core.h"

namespace ember {

// Something that pays the player.
class Reward : public Component {
 public:
  virtual void Apply() = 0;

  bool applyOnStart = false;

 protected:
  void Start() override;
};

// Adds coins.
class CoinsReward final : public Reward {
 public:
  void Apply() override;

  int coins = 0;
};

// Replaces both balances.
class SetCoinsAndGems final : public Reward {
 public:
  void Apply() override;

  int coins = 0;
  int gems = 0;
};

// Pays several rewards, in order.
class RewardList final : public Reward {
 public:
  void Apply() override;

  std::vector<Ref<Reward>> rewards;
};

// What a level pays on a victory. It sits beside the level's entry in the catalogue.
class LevelReward final : public Reward {
 public:
  LevelReward(int baseCoins, int baseGems)
      : _baseCoinsReward(baseCoins), _baseGemsReward(baseGems) {}

  // That of the current level, if it has one.
  static Ref<LevelReward> Current();
  // Adds to what the current level pays; false if it pays nothing.
  static bool Pick(int coins);

  // Forgets what earlier attempts picked up.
  void BeginAttempt();

  // Once the reward has been given, a level pays only a share of its base coins.
  int TotalCoins() const;
  int TotalGems() const { return _baseGemsReward; }
  void SetRewardGiven(bool given);
  void Apply() override;

  int PickedCoins = 0;
  bool RewardGivenBefore = false;  // As of the beginning of this attempt.

 private:
  void Start() override;
  bool RewardGiven() const;

  int _baseCoinsReward;
  int _baseGemsReward;
};

// The zone that captives are led to: it pays for each and teleports it away.
class CaptiveReward final : public Reward {
 public:
  void Apply() override;

  int coins = 500;
  Template TeleportEff;

 private:
  void OnTriggerEnter(Collider& other) override;

  static Routine Teleport(Template effect, Vec3 position, Ref<GameObject> captive);

  std::vector<Ref<GameObject>> _paidFor;
};

}  // namespace ember
