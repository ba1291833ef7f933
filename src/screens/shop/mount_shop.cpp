/*
 * Builds a carousel of the mounts that can be bought whenever the page is enabled, and handles
 * their purchase. A card's buy click reaches `Buy`, which pays through `BuyMount`, then marks the
 * card and makes the mount the current one. If the payment fails, the player is sent to the coins
 * card of the currency page instead.
 */
#include "screens/shop/mount_shop.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "screens/shop/shop_controller.h"
#include "screens/widgets/back_key.h"

namespace ember {

bool MountShopController::BuyMount(const MountCardContent& mount) {
  // One currency is charged: a mount at 500 coins and 20 crystals costs 500 coins, and the
  // crystals count only when the coin price is 0.
  if (!TryPay(mount.buyCost, mount.buyCost == 0 ? mount.buyCostCrystals : 0)) return false;
  Log::Debug("I buy {}", mount.info->mountName);
  mount.info->Settings().SetAvailable(true);
  mount.info->Settings().SetBought(true);
  return true;
}

void MountShopController::GoBack() {
  ShopController::Instance->SetCurrentPage(ShopController::Page::Catalogue);
}

void MountShopController::OnCreate() {
  if (!swipe) swipe = FindOfType<SwipeController>();
  Object().Add<BackKeyListener>([this] { GoBack(); });
}

void MountShopController::OnEnable() {
  // A copy, so that filtering and sorting leave the catalogue's own list as it is.
  std::vector<Ref<MountCardContent>> mounts = ContentDictionary::Instance->mounts;
  std::erase_if(mounts, [](const auto& mount) { return !mount->canBeBought; });
  std::ranges::stable_partition(mounts,
                                [](const auto& m) { return !m->info->Settings().Bought(); });
  for (const Ref<MountCardContent>& mount : mounts) {
    auto& card = swipe->AddCard<MountCard>(mountCard);
    card.SetContent(mount);
    card.OnBuyClick.Subscribe(*this, [this](MountCard& sender) { Buy(sender); });
  }
  swipe->ReorderCards();
}

void MountShopController::OnDisable() {
  if (swipe) swipe->DestroyCards();
}

void MountShopController::Buy(MountCard& card) {
  if (!BuyMount(*card.Content())) {
    return ShopController::GoToCurrency(GemsShopController::Page::Coins);
  }
  TempAudioSource::Create(purchaseSound);
  card.ShowBought();
  GameData::SetMount(card.Content());
}

}  // namespace ember
