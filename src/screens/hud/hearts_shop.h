#pragma once

#include <array>

#include "platform/audio/sound.h"
#include "platform/core/core.h"

namespace ember {

// Sells hearts in the middle of a level.
class IngameHeartsShopController final : public Component {
 public:
  struct HeartItem {
    int Price;
    int Quantity;
  };

  static constexpr int MAX_BOUGHT_HEARTS = 10;
  static constexpr auto kOffers =
      std::to_array<HeartItem>({{200, 1}, {300, 2}, {500, 3}, {700, 5}});

  static bool IsSoldOut();

  void OpenShop();
  void Close() { ShopObj->SetActive(false); }
  void Buy(int id);

  Ref<GameObject> ShopObj;  // With its dimmer and a `PausesGame`.
  Ref<GameObject> OfferGoToShopScreen;
  Sound BoughtClip;
};

}  // namespace ember
