/*
 * Builds the shop scene from a catalogue page and the mounts, riders and currency pages, which
 * start hidden. BuildShopScene puts one ShopController on the screen and hands it each page; the
 * catalogue's tiles call its Open methods and the back button its GoBack. The controller must
 * exist before the catalogue page is built, since the tiles bind to it. The overlay must come
 * before the currency page, which needs its coins bar.
 */
#include "content/scenes/menu_scenes.h"
#include "content/ui/badges.h"
#include "content/ui/cards.h"
#include "content/ui/pages.h"
#include "game_state/catalogue/content_dictionary.h"
#include "platform/audio/audio_source.h"
#include "screens/shop/character_menu.h"
#include "screens/shop/mount_shop.h"
#include "screens/shop/shop_controller.h"

namespace ember {
namespace {

// Each entry makes one exchange button and is the sum passed on when that button is clicked. The
// coins shown are worked out from it, so an offer is changed here alone.
constexpr std::array kExchangeOffers{1, 5, 20};  // Gems.

// The key serves twice, as the object's name and as the title's text key.
GameObject& AddPage(GameObject& screen, const std::string& titleKey) {
  GameObject& page = AddBox(screen, titleKey);
  AddTitle(page, titleKey);
  return page;
}

// The one page that is not wrapped in Hidden, so it is what the shop opens with.
GameObject& AddCataloguePage(GameObject& screen, ShopController& shop) {
  GameObject& page = AddPage(screen, "menu.shop");
  // Returns the tile's window, not its button, so that the caller can put pictures in it. Tiles
  // are 350 wide and set 380 apart, which leaves a gap of 30.
  const auto addTile = [&](const char* name, const char* key, float x, const char* frame,
                           auto open) -> GameObject& {
    const Tile tile = AddTile(page, name, key, At({x, 40}, {350, 450}), frame);
    OnClick(tile.button, shop, open);
    return tile.window;
  };
  // The catalogue must have been loaded, with at least one mount and one rider, because back()
  // below needs a non-empty list.
  const ContentDictionary& catalogue = *ContentDictionary::Instance;

  GameObject& mounts =
      addTile("mounts", "menu.mounts", -380, "card_1", &ShopController::OpenBuyMounts);
  AddScenery(mounts, "default");
  // The last mount of the catalogue is the one pictured, so appending a mount changes this tile.
  AddImage(mounts, catalogue.mounts.back()->avatar, At({0, 20}, {280, 280}));

  GameObject& riders =
      addTile("riders", "menu.riders", 0, "card_2", &ShopController::OpenBuyCharacters);
  AddScenery(riders, "iceland");
  AddImage(riders, catalogue.characters.back()->bigAvatar, At({0, 10}, {232, 290}));

  GameObject& currency =
      addTile("currency", "shop.currency", 380, "card_3", &ShopController::OpenBuyCurrency);
  AddIconOnRays(currency, "coins");
  AddIcon(currency, "gem", At({-76, 84}, {104, 104}));
  return page;
}

GameObject& AddMountsPage(GameObject& screen) {
  GameObject& page = Hidden(AddPage(screen, "menu.mounts"));
  auto& mounts = page.Add<MountShopController>();
  mounts.mountCard = MountForSaleCard();
  mounts.purchaseSound = Sound("effects/purchase");
  mounts.swipe = AddCarousel(page, mounts).Add<SwipeController>();
  return page;
}

GameObject& AddRidersPage(GameObject& screen) {
  GameObject& page = Hidden(AddPage(screen, "menu.riders"));
  // The rider scene uses the same carousel but sets isChooseMenu on it; here that flag keeps its
  // default.
  AddRiderCarousel(page).purchaseSound = Sound("effects/purchase");
  return page;
}

GameObject& AddCoinsCard(GameObject& cards, GemsShopController& exchange) {
  GameObject& card = cards.AddChild("coins card");
  MakeCard(card, "card_1").heading.SetKey("shop.coins");
  AddIcon(card, "coins", At({-140, -150}, {110, 110}));
  AddLabel(card, "shop.coins_about", At({64, -148}, {270, 140}), Inked(24));
  for (size_t i = 0; i < kExchangeOffers.size(); ++i) {
    const int gems = kExchangeOffers[i];
    Button& offer = AddButton(card, fmt::format("exchange_{}", gems), {Hue::Purple},
                              At({0, 84 + InRow(i, kExchangeOffers.size(), 100)}, {384, 92}));
    OnClick(offer, exchange, &GemsShopController::ExchangeCoins, gems);
    // This tag shows what the player gives, so its coin is switched off and its gem on.
    const PriceTag given = AddPriceTag(offer.Object(), At({-112, -5}, {104, 48}));
    given.amount.SetNumber(gems);
    given.coin.SetActive(false);
    given.gem.SetActive(true);
    AddIcon(offer.Object(), "next", At({-22, -5}, {44, 44}));
    // Multiplied by the controller's own rate, so the label follows when kCoinsPerGem changes.
    AddPriceTag(offer.Object(), At({92, -5}, {152, 48}))
        .amount.SetNumber(gems * GemsShopController::kCoinsPerGem);
  }
  return card;
}

GameObject& AddGemsCard(GameObject& cards) {
  GameObject& card = cards.AddChild("gems card");
  MakeCard(card, "card_3").heading.SetKey("shop.gems");
  // The box has no size: it only marks the point, 100 off the card's centre, where the icon goes.
  AddIconOnRays(AddBox(card, "picture", At({0, -100}, {0, 0})), "gem");
  AddLabel(card, "shop.gems_about", At({0, 124}, {380, 200}), Inked(26));
  return card;
}

GameObject& AddCurrencyPage(GameObject& screen, GameObject& coinsBar) {
  GameObject& page = Hidden(AddPage(screen, "shop.currency"));
  page.Add<AudioSource>(Sound("effects/coins"));
  auto& exchange = page.Add<GemsShopController>();
  exchange.CoinsBar = coinsBar;
  GameObject& cards = AddCarousel(page, exchange);
  exchange.swipe = cards.Add<GeneralSwipeController>();
  // A braced list is evaluated from left to right, so the coins card is added to the carousel
  // before the gems card. The swipe field must be set first, as it is followed here.
  exchange.swipe->cards = {AddCoinsCard(cards, exchange), AddGemsCard(cards)};
  return page;
}

}  // namespace

void BuildShopScene(SceneBuilder& scene) {
  GameObject& screen = AddScreen(scene, "stable");
  auto& shop = screen.Add<ShopController>();
  GameObject& pages = AddBox(screen, "pages");
  OnClick(AddBackButton(screen), shop, &ShopController::GoBack);
  GameObject& coinsBar = *AddOverlay(screen).coins->Object().Parent();
  shop.Catalogue = AddCataloguePage(pages, shop);
  shop.BuyMounts = AddMountsPage(pages);
  shop.BuyCharacters = AddRidersPage(pages);
  shop.BuyCurrency = AddCurrencyPage(pages, coinsBar);
}

}  // namespace ember
