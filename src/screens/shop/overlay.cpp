/*
 * Keeps two balances on screen by writing the new number whenever a change signal arrives. A
 * disabled bar skips these updates, and makes up for them by reading both balances when it is
 * enabled. The two buttons end the current attempt before they open the matching currency card.
 */
#include "screens/shop/overlay.h"

#include "game_state/game_data.h"
#include "screens/campaign/ads_controller.h"
#include "screens/shop/shop_controller.h"

namespace ember {
namespace {

// The bar is also shown in a level, where leaving gives up the attempt.
void LeaveFor(GemsShopController::Page card) {
  AdsController::EndAttempt();
  ShopController::GoToCurrency(card);
}

}  // namespace

void Overlay::GoToCoins() { LeaveFor(GemsShopController::Page::Coins); }

void Overlay::GoToGems() { LeaveFor(GemsShopController::Page::Gems); }

void Overlay::OnCreate() {
  const auto follow = [this](ChangeSignal<int>& changed, Ref<Text> text) {
    changed.Subscribe(*this, [this, text](const auto& change) {
      if (text && IsActiveAndEnabled()) text->SetNumber(change.NewValue);
    });
  };
  follow(GameData::CoinsChanged, coins);
  follow(GameData::GemsChanged, gems);
}

void Overlay::ShowBalances() {
  // Either text may be left unset, and that balance is then not shown.
  if (coins) coins->SetNumber(GameData::Coins());
  if (gems) gems->SetNumber(GameData::Gems());
}

}  // namespace ember
