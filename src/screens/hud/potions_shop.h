#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/core/core.h"
#include "platform/services/rewarded_video.h"

namespace ember {

// Sells potions for the belt, and gives the weakest for a video.
class PotionsShopControl final : public Component {
 public:
  struct Potion {
    std::string Name;
    int ID = 0;
    int PriceCoins = 0;
    int PriceGems = 0;
  };

  static constexpr std::string_view REWARDED_VIDEO = RewardedVideo::kPlacement;
  static constexpr int kVideoPotion = 1;

  static inline Ref<PotionsShopControl> Instance;

  void OpenBuyPotionsScreen() { PotionsShopScreen->SetActive(true); }
  void Close() { PotionsShopScreen->SetActive(false); }
  // Closes the shop once the belt is full.
  void UpdateView();
  void BuyPotion(int id);
  void OnWatchToGetPotion();
  void WatchHandler(ShowResult result);

  Ref<GameObject> PotionsShopScreen;  // With its dimmer and a `PausesGame`.
  Ref<GameObject> OfferGoToShopScreen;
  std::vector<Potion> Potions;  // Potion 1 first.
  Sound BoughtClip;

 private:
  void OnCreate() override;
  void Start() override { UpdateView(); }
};

}  // namespace ember
