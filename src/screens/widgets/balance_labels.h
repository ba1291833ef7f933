/*
 * A label writes the balance once when it starts and again at each change signal, so its text is
 * right before the first change comes. The two controllers differ only in the balance they follow.
 */
#pragma once

#include "game_state/game_data.h"
#include "platform/ui/text.h"

namespace ember {

// Keeps the `Text` of its object at a balance.
class BalanceLabel : public Component {
 protected:
  void Follow(int balance, ChangeSignal<int>& changed) {
    Get<Text>()->SetNumber(balance);
    changed.Subscribe(*this, [this](const auto& now) { Get<Text>()->SetNumber(now.NewValue); });
  }
};

class CoinsValueController final : public BalanceLabel {
 private:
  void Start() override { Follow(GameData::Coins(), GameData::CoinsChanged); }
};

class GemsValueController final : public BalanceLabel {
 private:
  void Start() override { Follow(GameData::Gems(), GameData::GemsChanged); }
};

}  // namespace ember
