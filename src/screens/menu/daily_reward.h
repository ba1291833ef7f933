#pragma once

#include <array>
#include <chrono>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/core.h"
#include "platform/ui/text.h"

namespace ember {

// The panel that offers a gift of coins once a day. Which card is picked makes no difference.
class DailyRewardControl final : public Component {
 public:
  static constexpr std::chrono::hours INTERVAL{24};
  static constexpr std::array REWARDS{100, 200, 300};

  void PickReward(size_t card);
  // A gift that was not picked is offered again at the next visit to the menu.
  void Close();
  static int GetRnd(int n) { return Random::Range(0, n); }

  std::vector<Ref<Text>> CoinsValue;  // The amount's label on each card.
  Sound CoinsCollectedAudio;

 private:
  void OnCreate() override;

  bool _gotReward = false;
};

}  // namespace ember
