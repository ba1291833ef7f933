#pragma once

#include "screens/widgets/swipe_detector.h"

namespace ember {

// The shop's currency page, where gems are changed into coins.
class GemsShopController final : public Component, public CarouselControls {
 public:
  enum class Page { None, Coins, Gems };

  static constexpr int kCoinsPerGem = 100;
  // The card that the page opens on.
  static inline PerBoot<Page> CurrentPage;

  void ExchangeCoins(int gems);

  Ref<GameObject> CoinsBar;  // Pulses after an exchange.
  Ref<GeneralSwipeController> swipe;

 private:
  void Start() override;
  void Update() override { Drive(*swipe); }
  void OnDisable() override { RestCoinsBar(); }
  Routine ShowRequestedCard();
  Routine PulseCoinsBar();
  void RestCoinsBar();

  bool _alreadyTriedToExchange = false;  // In vain, since the gems last changed.
  bool _animating = false;
};

}  // namespace ember
