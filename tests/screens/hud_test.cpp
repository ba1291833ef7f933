#include "content/hud/hud.h"

#include "game_state/audio/temp_audio_source.h"
#include "platform/ui/rect.h"
#include "screens/hud/potions_shop.h"
#include "screens/online_play.h"
#include "support/campaign_test.h"

namespace ember {
namespace {

using HudTest = CampaignTest;
using testing::ElementsAre;

// Tells the hearts apart by comparing the sprite on show with each heart's own broken and bonus
// sprites; anything else counts as the mount's own. It needs a level on screen.
std::vector<std::string> HeartRow() {
  std::vector<std::string> row;
  for (const auto& heart : HealthBarController::Instance->HealthGos) {
    const Sprite shown = heart->Get<Image>()->sprite;
    row.push_back(shown == heart->Broken ? "broken" : shown == heart->Bonus ? "bonus" : "own");
  }
  return row;
}

TEST_F(HudTest, TheBackKeyGoesBackOneStepAtATime) {
  Play("2");
  game->Tap("buy_heart");
  game->Tap("hearts_5");
  // Each name is what one Escape uncovers: the shop under its top page, the field, the pause menu
  // opened from the field, and the field again. The bomb button can be tapped only while the game
  // is not paused.
  for (const char* next : {"hearts_5", "bomb", "resume", "bomb"}) {
    game->Press(Key::Escape);
    game->Wait(0.1f);
    EXPECT_TRUE(CanTap(next)) << next;
    EXPECT_EQ(GameData::Pause(), !CanTap("bomb")) << next;
  }
  Lose();
  game->Press(Key::Escape, 0.2f);
  game->Wait(0.5f);
  EXPECT_EQ(ActiveScene(), Scenes::LEVEL_SELECTION);
  EXPECT_FALSE(GameData::Pause());
}

TEST_F(HudTest, ThePauseMenuStopsTheFieldAndSwitchesTheSound) {
  Play("2");
  // The bomb is laid beside the pause on purpose: its fuse must stand still for the 4 seconds in
  // the menu and cost a heart only after resuming.
  game->Tap("bomb");
  game->Tap("pause");
  game->Tap("sound");
  EXPECT_FALSE(GameData::SoundsEnabled());
  game->Wait(4);
  EXPECT_EQ(Hearts(), 3);
  game->Tap("resume");
  game->Wait(3.2f);
  EXPECT_EQ(Hearts(), 2);
}

TEST_F(HudTest, EitherControlSchemeRidesToTheExitByTouch) {
  for (const InputType scheme : {InputType::Arrows, InputType::Joystick}) {
    Play("2");
    // The scheme is switched with the level already running, so the control has to be looked up
    // after this.
    GameData::SetInputType(scheme);
    const auto control = Driver::FindPressable(scheme == InputType::Arrows ? "right" : "joystick");
    const Box area = control->Get<Rect>()->ScreenBounds();
    // Near the right edge at mid-height, the thumb lands on the arrow button and also pushes the
    // joystick to the right.
    const Vec2 thumb{area.max.x - 10, area.Centre().y};
    Use<Input>().Push(PointerEvent{PointerEvent::Phase::Down, thumb});
    EXPECT_TRUE(game->RunUntil([] { return CanTap("continue"); }, 4));
    // The finger is lifted so that the next round does not begin with a press still held.
    Use<Input>().Push(PointerEvent{PointerEvent::Phase::Up, thumb});
  }
}

TEST_F(HudTest, ThePauseMenuLeadsToTheMenuOrTheMapAndTimeRunsThere) {
  for (const auto& [button, scene] :
       {std::pair{"menu", Scenes::MENU}, std::pair{"map", Scenes::LEVEL_SELECTION}}) {
    Play("2");
    game->Tap("pause");
    EXPECT_TRUE(GameData::Pause());
    game->Tap(button);
    game->Until(scene);
    EXPECT_FALSE(GameData::Pause()) << button;
  }
}

TEST_F(HudTest, LeavingAShopForTheCoinsPageEndsThePause) {
  Play("2");
  game->Tap("potions");
  game->Tap("more_coins");
  game->Until(Scenes::SHOP);
  EXPECT_FALSE(GameData::Pause());
}

TEST_F(HudTest, BoughtHeartsRefillTheMountFirstAndEndAtTen) {
  Play("2");
  GameData::SetCoins(5000);
  Hurt();
  Hurt();
  EXPECT_THAT(HeartRow(), ElementsAre("own", "broken", "broken"));
  game->Tap("buy_heart");
  game->Tap("hearts_3");
  // Of three hearts bought, two mend the broken ones and one is left over as a bonus, so only that
  // one counts as bought.
  EXPECT_THAT(HeartRow(), ElementsAre("own", "own", "own", "bonus"));
  EXPECT_EQ(GameData::HeartsBought(), 1);
  game->Tap("hearts_5");
  // 1 + 5 + 5 would be 11, but the count stops at 10, with the last purchase charged in full. With
  // the mount's 3 that makes 13 hearts.
  game->Tap("hearts_5");
  EXPECT_EQ(GameData::HeartsBought(), 10);
  EXPECT_EQ(Hearts(), 13);
  EXPECT_EQ(GameData::Coins(), 5000 - 500 - 2 * 700);
  EXPECT_FALSE(GameData::Pause());
  EXPECT_FALSE(CanTap("buy_heart"));
  // A hit makes room below the limit, so hearts are on sale again.
  Hurt();
  EXPECT_TRUE(CanTap("buy_heart"));
}

TEST_F(HudTest, PotionsFillTheBeltAndProtectForTheirHits) {
  Play("2");
  GameData::SetCoins(5000);
  // A price in gems, which the player lacks, makes the purchase fail whatever the coins.
  PotionsShopControl::Instance->Potions[2].PriceGems = 1;
  game->Tap("potions");
  game->Tap("potion_3");
  game->Tap("close");
  Watch("watch_potion");
  EXPECT_EQ(GameData::Coins(), 5000) << "one was refused for want of gems, the other is free";
  // The free potion took the first slot, so these two fill the second and third.
  game->Tap("potion_2");
  game->Tap("potion_4");
  EXPECT_FALSE(GameData::Pause()) << "a full belt closes the shop";

  game->Tap("slot_2");
  game->Frame();
  EXPECT_EQ(GameData::BeltSlot2(), 0);
  // This potion absorbs two hits, and the third costs a heart.
  for (const int hearts : {3, 3, 2}) {
    Hurt();
    EXPECT_EQ(Hearts(), hearts);
  }
  game->Tap("slot_3");
  game->Frame();
  Hurt();
  Hurt();
  EXPECT_EQ(Hearts(), 2);
  game->Tap("slot_1");
  EXPECT_TRUE(CanTap("potions"));
  EXPECT_FALSE(CanTap("slot_1"));
}

TEST_F(HudTest, AShieldIsHeardGoing) {
  const auto played = [](std::string_view clip) {
    // Looks through the pooled sound objects for one whose source holds the clip.
    return std::ranges::any_of(*TempAudioSource::PoolObj, [&](const Ref<GameObject>& sound) {
      return sound->Get<TempAudioSource>()->Source().clip.Name() == clip;
    });
  };
  // The belt is filled before the level starts, so no purchase is needed.
  GameData::SetBeltSlot1(1);
  Play("2");
  game->Tap("slot_1");
  game->Frame();
  EXPECT_FALSE(played("effects/shield_off"));
  Hurt();
  EXPECT_EQ(Hearts(), 3);
  EXPECT_TRUE(played("effects/shield_off"));
}

TEST_F(HudTest, NoPotionNeedsGemsAndTheFirstComesOnlyByVideo) {
  Play("2");
  game->Tap("potions");
  for (const auto& potion : PotionsShopControl::Instance->Potions) {
    EXPECT_EQ(potion.PriceGems, 0) << potion.Name;
    // Comparing the two conditions catches both a priced video potion and any other potion given
    // away free.
    EXPECT_EQ(potion.PriceCoins == 0, potion.ID == PotionsShopControl::kVideoPotion) << potion.Name;
  }
  EXPECT_TRUE(CanTap("watch_potion"));
  EXPECT_FALSE(CanTap(fmt::format("potion_{}", PotionsShopControl::kVideoPotion)));
}

TEST_F(HudTest, TheDeadCannotWastePotionsOrCoins) {
  GameData::SetBeltSlot1(3);
  Play("2");
  Player().Kill();
  game->Tap("slot_1");
  game->Tap("buy_heart");
  EXPECT_EQ(GameData::BeltSlot1(), 3);
  EXPECT_FALSE(GameData::Pause());
}

TEST_F(HudTest, StatsThatChangeTogetherPulseInTurn) {
  Play("2");
  game->Wait(0.1f);
  const Ref<StatsAnimController> stats = FindOfType<StatsAnimController>();
  Player().SetTotalBombs(7);
  Player().SetCurrentMountSpeed(8);
  // Speed pulses first although the bombs changed first. Samples fall 0.15, 0.5 and 0.85 seconds
  // after the change: speed, bombs, then nothing, where the empty reference matches no icon and
  // all must be at rest.
  for (const auto& pulsing : {stats->Speed, stats->BombsCount, Ref<GameObject>{}}) {
    game->Wait(0.15f);
    for (const auto& icon : {stats->Speed, stats->BombsCount, stats->ExplosionSize})
      EXPECT_EQ(icon->LocalScale().x > 1, icon == pulsing);
    game->Wait(0.2f);
  }
  EXPECT_TRUE(Shows("7") && Shows("8"));
}

TEST_F(HudTest, InAMatchTheMenuLeavesTimeAloneAndHangsUp) {
  struct Online : OfflinePlay {
    void LeaveMatchFlow() override { left = true; }
    bool left = false;
  };
  // The engine takes ownership; the cast is valid because the object returned is the one just
  // provided.
  auto& online =
      static_cast<Online&>(Engine::Current().Provide<OnlinePlay>(std::make_unique<Online>()));
  EquipPlayer(0);
  GameData::SetMultiplayer(true);
  Use<World>().RegisterScene("bare match", [](SceneBuilder& scene) { AddHud(scene); });
  LoadScene("bare match");
  game->Until("bare match");
  for (const bool countdown : {true, false}) {
    // In a match the menu must leave the pause flag as it finds it, whether the countdown has set
    // it or play is running.
    GameData::SetPause(countdown);
    for (const char* button : {"pause", "resume"}) {
      game->Tap(button);
      EXPECT_EQ(GameData::Pause(), countdown);
    }
  }
  game->Tap("pause");
  game->Tap("menu");
  game->Until(Scenes::MENU);
  EXPECT_TRUE(online.left);
  EXPECT_FALSE(GameData::Multiplayer());
}

}  // namespace

}  // namespace ember
