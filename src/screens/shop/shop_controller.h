#pragma once

#include "screens/shop/gems_shop.h"

namespace ember {

// The shop: a catalogue with three pages behind it.
class ShopController final : public Component {
 public:
  enum class Page { None = -1, Catalogue, BuyMounts, BuyCurrency, BuyCharacters };

  static inline Ref<ShopController> Instance;
  // Where the next visit begins.
  static inline PerBoot<Page> StartPage{Page::None};

  // From any scene to one card of the currency page: also the answer to a price that is too high.
  static void GoToCurrency(GemsShopController::Page card);

  Page CurrentPage() const { return _current; }
  void SetCurrentPage(Page page);
  Ref<GameObject> GetCurrObj(Page page) const;

  void OpenBuyMounts() { SetCurrentPage(Page::BuyMounts); }
  void OpenBuyCurrency() { SetCurrentPage(Page::BuyCurrency); }
  void OpenBuyCharacters() { SetCurrentPage(Page::BuyCharacters); }
  // Loads the scene again, so that every page starts afresh.
  void OpenCatalogue();
  void GoToMainMenu();
  void GoBack() { _current == Page::Catalogue ? GoToMainMenu() : OpenCatalogue(); }

  Ref<GameObject> Catalogue;
  Ref<GameObject> BuyMounts;
  Ref<GameObject> BuyCurrency;
  Ref<GameObject> BuyCharacters;

 private:
  void OnCreate() override;
  void Start() override;

  Page _current = Page::Catalogue;
};

// Takes both amounts from the player, or neither if one of them is too much.
bool TryPay(int coins, int gems);

}  // namespace ember
