#pragma once

#include "platform/core/core.h"
#include "platform/ui/text.h"

namespace ember {

// The bar that shows the coins and gems and leads to the shop's currency page.
class Overlay final : public Component {
 public:
  void GoToCoins();
  void GoToGems();

  Ref<Text> coins;
  Ref<Text> gems;

 private:
  void OnEnable() override { ShowBalances(); }
  void Start() override;
  void ShowBalances();
};

}  // namespace ember
