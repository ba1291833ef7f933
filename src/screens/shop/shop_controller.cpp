/*
 * Shows one page of the shop at a time and carries a request for a page across a scene load.
 * `GoToCurrency` stores the page and the card before it loads the shop, and `Start` opens that
 * page in the new scene. The payment check that the shop's pages share is here too.
 */
#include "screens/shop/shop_controller.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "screens/widgets/back_key.h"

namespace ember {

void ShopController::GoToCurrency(GemsShopController::Page card) {
  StartPage = Page::BuyCurrency;
  GemsShopController::CurrentPage = card;
  LoadingScreen::LoadScene(Scenes::SHOP, true);
}

void ShopController::SetCurrentPage(Page page) {
  if (page == _current) return;
  // `exchange` records the new page and returns the old one, whose object is switched off before
  // the new one comes on.
  ExtUtils::Disable(GetCurrObj(std::exchange(_current, page)));
  ExtUtils::Enable(GetCurrObj(page));
}

Ref<GameObject> ShopController::GetCurrObj(Page page) const {
  switch (page) {
    case Page::Catalogue:
      return Catalogue;
    case Page::BuyMounts:
      return BuyMounts;
    case Page::BuyCurrency:
      return BuyCurrency;
    case Page::BuyCharacters:
      return BuyCharacters;
    default:
      return nullptr;
  }
}

void ShopController::OpenCatalogue() {
  SetCurrentPage(Page::Catalogue);
  LoadingScreen::LoadScene(Scenes::SHOP, false);
}

void ShopController::GoToMainMenu() { LoadingScreen::LoadScene(Scenes::MENU, false); }

void ShopController::OnCreate() {
  Instance = *this;
  Object().Add<BackKeyListener>([this] { GoBack(); });
}

void ShopController::Start() {
  // The request is cleared as it is read, so a later visit without one stays on the catalogue.
  if (StartPage != Page::None) SetCurrentPage(std::exchange(*StartPage, Page::None));
}

bool TryPay(int coins, int gems) {
  // With 100 coins and 5 gems, a price of 50 coins and 10 gems is refused before any coins are
  // taken.
  if (GameData::Coins() < coins || GameData::Gems() < gems) return false;
  if (coins != 0) GameData::AddCoins(-coins);
  if (gems != 0) GameData::AddGems(-gems);
  return true;
}

}  // namespace ember
