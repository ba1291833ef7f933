/*
 * Sells potions into the belt during a level. A purchase takes the price, adds the potion and then
 * checks the belt, since the shop closes when no slot is free; too little money opens the offer
 * screen instead. The result of a video comes back later, through WatchHandler.
 */
#include "screens/hud/potions_shop.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/catalogue/levels.h"
#include "screens/campaign/ads_controller.h"
#include "screens/campaign/video_buttons.h"
#include "screens/hud/belt.h"

namespace ember {

void PotionsShopControl::OnCreate() {
  if (!Instance) Instance = *this;
}

void PotionsShopControl::UpdateView() {
  if (!BeltController::HasFreeSlot()) Close();
}

void PotionsShopControl::BuyPotion(int id) {
  // Ids count from 1 and the list from 0; at() throws for an id outside the list.
  const Potion& potion = Potions.at(id - 1);
  // Both prices must be covered before either is taken, so a purchase cannot end up half paid.
  if (GameData::Coins() >= potion.PriceCoins && GameData::Gems() >= potion.PriceGems) {
    GameData::AddCoins(-potion.PriceCoins);
    GameData::AddGems(-potion.PriceGems);
    BeltController::AddPotion(id);
    TempAudioSource::CreateUnpaused(BoughtClip);
    FirebaseHelper::BuyPotionOnLevel(id, GameData::CurrentLevel()->levelName);
  } else {
    OfferGoToShopScreen->SetActive(true);
  }
  UpdateView();
}

void PotionsShopControl::OnWatchToGetPotion() {
  ShowRewardedVideo(REWARDED_VIDEO, *this, &PotionsShopControl::WatchHandler);
}

void PotionsShopControl::WatchHandler(ShowResult result) {
  const bool finished = ReportVideoResult(result);
  if (finished) BuyPotion(kVideoPotion);
  AdsController::SetWatchedHere(AdsController::AdsType::WatchToGetPotion, finished);
}

}  // namespace ember
