/*
 * Plays the shop and the stable through named buttons, then checks the coins, gems, ownership and
 * current selection in the game state. Each test sets its own balance first, often just enough for
 * the purchase, so that a double charge shows in what is left.
 */
#include "screens/shop/shop_controller.h"
#include "support/menu_test.h"

namespace ember {
namespace {

using Shop = MenuTest;
using Stable = MenuTest;

TEST_F(Shop, ABoughtMountIsPaidOnceAndBecomesCurrent) {
  GameData::SetCoins(Mount(6).buyCost + 7);
  // The mount cards run 3, 6, 9 from the first, so one "next" leads to mount 6. The 7 coins on top
  // of its price are what must remain.
  Tap({"shop", "mounts", "next", "buy"});
  EXPECT_EQ(GameData::MountID(), 6);
  EXPECT_TRUE(Shows("7"));
  EXPECT_FALSE(CanTap("buy"));
  Restart();
  EXPECT_EQ(GameData::Coins(), 7);
  EXPECT_TRUE(MountSettings(6).Available());
}

TEST_F(Shop, APriceTooHighLeadsToTheCoinsCardAndCostsNothing) {
  GameData::SetCoins(1);
  for (const std::string_view page : {"mounts", "riders"}) {
    Tap({"shop", page, "buy"});
    EXPECT_TRUE(CanTap("exchange_1")) << page;
    // Once back from the coins card to the page, and once more to the shop, where the next page is
    // chosen.
    Tap({"back", "back"});
  }
  EXPECT_EQ(GameData::Coins(), 1);
  EXPECT_FALSE(MountSettings(3).Bought() || CharacterSettings(1).Bought());
}

TEST_F(Shop, GemsPayForWhatHasNoPriceInCoinsAndChangeIntoCoins) {
  Mount(3).buyCost = 0;
  Mount(3).buyCostCrystals = 13;
  GameData::SetCoins(0);
  GameData::SetGems(19);
  Tap({"shop", "mounts"});
  EXPECT_TRUE(Shows("13"));
  Tap({"buy", "more_gems"});
  EXPECT_EQ(GameData::MountID(), 3);
  EXPECT_FALSE(CanTap("exchange_5"));
  // 19 - 13 leaves 6 gems. The first exchange takes 5 and brings 500 coins; the second finds only
  // 1 gem and changes nothing.
  Tap({"previous", "exchange_5", "exchange_5"});
  EXPECT_EQ(GameData::Gems(), 1);
  EXPECT_EQ(GameData::Coins(), 500);
}

TEST_F(Shop, ARiderIsChargedForOnceAndCanBeChosenAfterwards) {
  const int price = ContentDictionary::Instance->FindCharacter(1)->PriceCoins;
  GameData::SetCoins(3 * price);
  Tap({"shop", "riders"});
  const Ref<Button> buy = Driver::FindPressable("buy").As<Button>();
  Tap({"buy"});
  // Raising the event on the kept button skips the driver's check that it can be pressed, so the
  // purchase itself has to refuse a second charge.
  buy->Clicked.Raise();
  EXPECT_EQ(GameData::Coins(), 2 * price);
  EXPECT_EQ(GameData::CharacterID(), 1);

  Tap({"back", "back", "riders"});
  EXPECT_FALSE(CanTap("next"));
  Tap({"previous", "select"});
  EXPECT_EQ(GameData::CharacterID(), 0);
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
}

TEST_F(Shop, OnlyAQuickSidewaysStrokeTurnsTheCarouselAndItPressesNothing) {
  GameData::SetCoins(9999);
  Tap({"shop", "mounts"});
  const auto cardAfter = [&](Vec2 stroke) {
    // Each stroke begins on the buy button: one mistaken for a press would cost coins.
    const Vec2 from = Driver::FindPressable("buy")->Get<Rect>()->ScreenBounds().Centre();
    game->Drag(from, from + stroke);
    Settle();
    return FindOfType<SwipeController>()->current;
  };
  // There is no card before the first, so a stroke to the right stays on 0. Below, a slope of 10
  // in 100 still counts as sideways, but a diagonal does not.
  EXPECT_EQ(cardAfter({100, 0}), 0);
  for (int card = 1; card <= 3; ++card) EXPECT_EQ(cardAfter({-100, 10}), card);
  EXPECT_EQ(cardAfter({-100, -100}), 3);
  EXPECT_EQ(cardAfter({100, 0}), 2);
  EXPECT_EQ(GameData::Coins(), 9999);
  // The card that the carousel counts as current is the one in the middle.
  Tap({"buy"});
  EXPECT_EQ(GameData::MountID(), 9);
}

TEST_F(Stable, AnUpgradeIsPaidOnceAndGoingBackKeepsTheCardShown) {
  GameData::SetCoins(Mount(0).upgradeCost + Mount(1).upgradeCost);
  // The second tap comes before the screen has settled and must not be charged, so the price of
  // mount 1's upgrade is still there.
  Tap({"mounts", "upgrade", "upgrade"});
  EXPECT_EQ(GameData::Coins(), Mount(1).upgradeCost);
  Settle();
  Tap({"upgrade"});
  game->Wait(0.5f);
  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_FALSE(CanTap("upgrade"));
  EXPECT_TRUE(Shows(Mount(2).info->mountName));
  BackKey();
  EXPECT_EQ(GameData::MountID(), 2);
  Tap({"mounts"});
  EXPECT_FALSE(CanTap("previous") || CanTap("next"));
}

}  // namespace
}  // namespace ember
