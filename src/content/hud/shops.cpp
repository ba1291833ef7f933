/*
 * Builds the heart and potion shops, the belt of potions and the page that says the coins are
 * short. A shop's component sits on its own canvas with the dialog below it, so the component
 * stays in place while the dialog is shown or hidden. The shops fill their shelves from tables,
 * and a button that buys passes the offer's number to the component. The shortage page has to be
 * built first, since both shops take a reference to it.
 */
#include "content/hud/shops.h"

#include "content/hud/pages.h"
#include "content/templates/bonuses.h"
#include "content/tuning.h"
#include "content/ui/badges.h"
#include "platform/animation/figure.h"
#include "screens/campaign/victory_death_screen.h"
#include "screens/hud/belt.h"
#include "screens/hud/hearts_shop.h"
#include "screens/hud/potions_shop.h"

namespace ember {
namespace {

constexpr size_t kShelves = 4;
constexpr Place kBuyButton = At(Anchor::kBottom, {0, -52}, {186, 80});
// By potion; the first is the empty bottle.
constexpr std::array<std::string_view, kShelves + 1> kPotionNames{"empty", "red", "yellow", "white",
                                                                  "immortal"};

// The id indexes kPotionNames, so it must lie from 0 to 4: 2 gives "hud/potions#yellow".
Sprite PotionSprite(size_t id) { return Sprite(fmt::format("hud/potions#{}", kPotionNames[id])); }

// The dimmed pause button keeps its corner; the balances stand beside it rather than over it.
void AddBalancesBesidePause(GameObject& dialog) {
  constexpr float kPauseButtonRoom = 110;
  AddOverlay(dialog).Object().Get<Rect>()->position.x -= kPauseButtonRoom;
}

template <class Shop>
Dialog AddShop(Shop& shop, std::string titleKey, std::string blurbKey, std::string_view ribbon) {
  const Dialog dialog =
      AddPausingDialog(shop.Object(), "shop", std::move(titleKey), {940, 500}, ribbon);
  AddLabel(dialog.panel, std::move(blurbKey), At({0, -164}, {820, 44}), Inked(26));
  PressOnBackKey(OnClick(AddCloseButton(dialog.panel), shop, &Shop::Close));
  AddBalancesBesidePause(dialog.root);
  return dialog;
}

GameObject& AddShelf(GameObject& panel, size_t index) {
  GameObject& shelf = AddPlate(panel, At({InRow(index, kShelves, 218), 42}, {206, 340}), "inset");
  AddRays(shelf, At({0, -76}, {190, 190}), Palette::kWhite);
  return shelf;
}

// The hearts stand evenly on a circle and shrink as they grow in number: one is 113 wide at the
// centre, two are 102 at radius 32, three are 91 at radius 37. Twelve or more would give a
// negative size.
void AddHeap(GameObject& shelf, int hearts) {
  const float size = 124 - 11 * static_cast<float>(hearts);
  const float radius = hearts == 1 ? 0 : 22 + 5 * static_cast<float>(hearts);
  for (int i = 1; i <= hearts; ++i) {
    // Two hearts would stand one above the other; a fifth of a turn puts them at 252 and 72
    // degrees, side by side on a slant.
    const float turn = hearts == 2 ? 0.2f : 0;
    const float angle = 2 * kPi * (static_cast<float>(i) / static_cast<float>(hearts) + turn);
    const Vec2 offset = radius * Vec2{std::sin(angle), -std::cos(angle)};
    AddIcon(shelf, "heart", At(Vec2{0, -72} + offset, Vec2{size}));
  }
}

void AddBelt(GameObject& canvas) {
  auto& belt = canvas.Add<BeltController>();
  belt.ShieldBonusPref = ShieldTemplate();
  belt.ImmortalityBonusPremiumPref = PremiumImmortalityTemplate();
  belt.UsePotionClip = Sound("effects/potion");
  belt.ClickInterface = Sound("effects/click");
  // Pushed in order of id, so that a potion's id is its index here, with the empty bottle at 0.
  for (size_t id = 0; id < kPotionNames.size(); ++id)
    belt.PotionSprites.push_back(PotionSprite(id));

  GameObject& strap = AddBox(canvas, "belt", At(Anchor::kTopRight, {-62, 250}, {96, 272}));
  strap.Add<Image>(Sprite("hud/belt"));
  belt.BeltGo = strap;
  // Slots count from 1 for the names and the handler, while the array of images counts from 0.
  for (int slot = 1; slot <= GameData::kBeltSlots; ++slot) {
    const Place place = At({0, InRow(slot - 1, GameData::kBeltSlots, 84)}, {76, 76});
    GameObject& pocket = AddBox(strap, fmt::format("slot_{}", slot), place);
    belt.PotionsImgs[slot - 1] = pocket.Add<Image>();
    OnClick(pocket.Add<Button>(), belt, &BeltController::OnSelectSlot, slot);
  }

  Button& bottle =
      AddButton(canvas, "potions", {Hue::Purple}, At(Anchor::kTopRight, {-62, 156}, {84, 84}));
  AddImage(bottle.Object(), PotionSprite(0), At({0, -6}, {60, 60}));
  AddIcon(bottle.Object(), "plus", At({22, 14}, {28, 28})).color = Palette::kGold;
  AddFigure(bottle.Object(), "hud/wave");
  bottle.Object().Add<EmptyBottleAnimControl>().clip = "wave";
  OnClick(bottle, [] { PotionsShopControl::Instance->OpenBuyPotionsScreen(); });
}

}  // namespace

GameObject& AddShortagePage(SceneBuilder& scene) {
  // At 50 this canvas lies over the shops at 30 and the result pages at 40, which are handed this
  // page.
  GameObject& canvas = AddCanvas(scene, "shortage", HudOrder::kShortage);
  const Dialog dialog =
      AddPausingDialog(canvas, "not enough coins", "shortage.title", {680, 400}, "red");
  auto& offer = dialog.root.Add<OfferGoToShopControl>();
  AddIcon(dialog.panel, "coins", At({-214, -36}, {150, 150}));
  AddLabel(dialog.panel, "shortage.advice", At({86, -36}, {410, 180}), Inked(28));
  Button& close = AddButton(dialog.panel, "close", {Hue::Green, "", "hud.got_it"},
                            At(Anchor::kBottom, {0, -84}, {300, 88}));
  PressOnBackKey(OnClick(close, offer, &OfferGoToShopControl::Close));
  AddBalancesBesidePause(dialog.root);
  return dialog.root;
}

void AddHeartsShop(SceneBuilder& scene, const Hud& hud, GameObject& shortagePage) {
  using Shop = IngameHeartsShopController;
  auto& shop = AddCanvas(scene, "hearts shop", HudOrder::kShops).Add<Shop>();
  const Dialog dialog = AddShop(shop, "hearts.title", "hearts.blurb", "red");
  shop.ShopObj = dialog.root;
  shop.OfferGoToShopScreen = shortagePage;
  shop.BoughtClip = Sound("effects/heart");
  // The id is the offer's place in kOffers; it picks the shelf and is what Buy receives, so it is
  // raised last, after both uses.
  for (int id = 0; const auto& [price, quantity] : Shop::kOffers) {
    GameObject& shelf = AddShelf(dialog.panel, id);
    AddHeap(shelf, quantity);
    AddText(shelf, fmt::format("+{}", quantity), At({0, 40}, {160, 60}), Outlined(48));
    Button& buy =
        AddPriceButton(shelf, fmt::format("hearts_{}", quantity), price, kBuyButton).button;
    OnClick(buy, shop, &Shop::Buy, id++);
  }

  // Hangs below the hearts of the display rather than on the shop's canvas, so it stays in reach
  // while the shop is closed.
  GameObject& more = AddBox(hud.hearts.Object(), "buy_heart", At(Anchor::kTopLeft, {}, {72, 72}));
  AddImage(more, Sprite("ui/discs#green"), At({2, 0}, {54, 54}));
  AddIcon(more, "plus", At({2, -3}, {28, 28}));
  OnClick(MakeButton(more), shop, &Shop::OpenShop);
  hud.hearts.BuyHeartObj = more.Get<Rect>();
}

void AddPotionsShop(SceneBuilder& scene, const Hud& hud, GameObject& shortagePage) {
  using Shop = PotionsShopControl;
  auto& shop = AddCanvas(scene, "potions shop", HudOrder::kShops).Add<Shop>();
  const Dialog dialog = AddShop(shop, "potions.title", "potions.blurb", "blue");
  shop.PotionsShopScreen = dialog.root;
  shop.OfferGoToShopScreen = shortagePage;
  shop.BoughtClip = Sound("effects/purchase");
  const Tuning prices("hud/potionPrices");
  // Starts at 1, as 0 is the empty bottle and is not for sale; the shelf is therefore id - 1, and
  // so is the potion's place in Potions.
  for (int id = 1; id < std::ssize(kPotionNames); ++id) {
    const std::string name(kPotionNames[id]);
    // The names double as keys in the tuning, so renaming a potion needs the same change there.
    // The price is read for the video potion too, though its button shows none.
    const int price = prices.Int(name);
    shop.Potions.push_back({.Name = name, .ID = id, .PriceCoins = price});
    GameObject& shelf = AddShelf(dialog.panel, id - 1);
    AddImage(shelf, PotionSprite(id), At({0, -84}, {140, 140}));
    AddLabel(shelf, "potions." + name, At({0, 32}, {186, 80}), Inked(23));
    if (id == Shop::kVideoPotion) {
      OnClick(AddButton(shelf, "watch_potion", {Hue::Blue, "video", "hud.free"}, kBuyButton), shop,
              &Shop::OnWatchToGetPotion);
    } else {
      OnClick(AddPriceButton(shelf, fmt::format("potion_{}", id), price, kBuyButton).button, shop,
              &Shop::BuyPotion, id);
    }
  }
  AddBelt(hud.canvas);
}

}  // namespace ember
