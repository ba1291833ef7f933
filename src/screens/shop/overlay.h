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
  // Before the first `OnEnable`: a bar that appears with a payment must hear that payment.
  void OnCreate() override;
  void OnEnable() override { ShowBalances(); }
  void ShowBalances();
};

}  // namespace ember
