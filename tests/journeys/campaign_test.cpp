/*
 * Plays campaign levels by pressing the buttons a player would, and checks what victories,
 * defeats, paid continues and videos do to coins, hearts, experience and the saved levels. The
 * taps drive the running game, and the outcome is read from GameData and from what the screen
 * shows. Coins are set after Play, just before the win or defeat they are to measure. Restarting
 * separates what was saved from what was merely in memory.
 */
#include "support/campaign_test.h"

#include "level_play/field/level_exit.h"
#include "level_play/field/rewards.h"
#include "platform/services/rewarded_video.h"
#include "platform/video/video_player.h"
#include "screens/mounts/mount_screen.h"
#include "screens/widgets/carousel.h"

namespace ember {
namespace {

TEST_F(CampaignTest, FromTheFirstStartToAVictoryThatSurvivesARestart) {
  // A first start once more, for the real first level with its tutorial.
  options.dataFolder /= "fresh";
  Restart();
  for (const char* button : {"rider_1", "confirm", "confirm", "play", "level_1", "play"})
    game->Tap(button);
  game->Until(Scenes::LEVEL);
  // The tutorial pauses the level to ask for the controls, so the pause tells that its buttons can
  // be tapped.
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3)) << "the tutorial";
  game->Tap("choose_joystick");
  EXPECT_TRUE(CanTap("joystick"));
  EXPECT_FALSE(CanTap("left"));

  const int coinsAtFirst = GameData::Coins();
  // Finding the way there is the level's own test.
  Player().SetPosition(FindOfType<LevelExit>()->Position());
  ShortenLevels();
  // The pause now comes from the victory, and the prize has been paid by then, so the coins are
  // read only after it.
  ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
  const int coins = GameData::Coins();
  EXPECT_GT(coins, coinsAtFirst);
  EXPECT_TRUE(Shows("Victory!"));
  EXPECT_TRUE(Shows(std::to_string(coins))) << "the top bar, with the prize just paid";
  EXPECT_FALSE(CanTap("again"));
  game->Tap("continue");
  AwaitControl(*game, Scenes::LEVEL);
  EXPECT_EQ(GameData::CurrentLevel()->levelName, "2");
  EXPECT_FALSE(GameData::Pause());

  // From here on the figures come from the save. Winning level 1 opens level 2 and no more.
  Restart();
  game->Until(Scenes::MENU);
  EXPECT_EQ(GameData::Coins(), coins);
  EXPECT_GT(GameData::PlayerExp(), 0);
  EXPECT_EQ(GameData::CharacterID(), 1);
  EXPECT_EQ(GameData::InputType(), InputType::Joystick);
  EXPECT_TRUE(LevelSettings("1").Completed());
  EXPECT_TRUE(LevelSettings("2").Available());
  EXPECT_FALSE(LevelSettings("3").Available());
}

TEST_F(CampaignTest, TheWayToAVictoryTakesTouchAlone) {
  options.pointer = 0;
  options.dataFolder /= "touch";
  Restart();
  ShortenLevels();
  for (const char* button : {"rider_1", "confirm", "mount_2", "confirm", "shop", "mounts"}) {
    game->Tap(button);
  }
  const Vec2 card = Driver::FindPressable("buy")->Get<Rect>()->ScreenBounds().Centre();
  // The drag starts on a button, yet it must turn the carousel to card 1 rather than buy.
  game->Drag(card, card - Vec2{300, 0});
  game->Wait(0.3f);
  EXPECT_EQ(FindOfType<SwipeController>()->current, 1);
  for (const char* button : {"back", "back", "play", "level_1", "play"}) game->Tap(button);
  AwaitControl(*game, Scenes::LEVEL);

  const Vec2 arrow = Driver::FindPressable("right")->Get<Rect>()->ScreenBounds().Centre();
  // Without an Up the arrow stays held while the frames below run, which carries the rider to the
  // exit. The finger is lifted before the next tap.
  Use<Input>().Push(PointerEvent{PointerEvent::Phase::Down, arrow, 0});
  EXPECT_TRUE(game->RunUntil([] { return CanTap("continue"); }, 4));
  Use<Input>().Push(PointerEvent{PointerEvent::Phase::Up, arrow, 0});
  game->Tap("continue");
  AwaitControl(*game, Scenes::LEVEL);
  EXPECT_EQ(GameData::CurrentLevel()->levelName, "2");
}

TEST_F(CampaignTest, EachContinueCostsMoreUntilTheLevelIsTriedAgain) {
  Play("2");
  GameData::SetCoins(1000);
  // The price starts at 200 and doubles: 1000 less 200 leaves 800, and 800 less 400 leaves 400.
  // The third continue asks 800, more than is left.
  for (const int left : {800, 400}) {
    Lose();
    game->Tap("pay_continue");
    EXPECT_EQ(GameData::Coins(), left);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_FALSE(GameData::Pause());
  }
  Lose();
  EXPECT_TRUE(Shows("800"));
  game->Tap("pay_continue");
  EXPECT_TRUE(Shows("Not enough coins"));
  game->Tap("close");
  // Gives the level time to run on by mistake: closing the notice must neither resume play nor
  // cost coins.
  game->Wait(0.1f);
  EXPECT_TRUE(GameData::Pause());
  EXPECT_EQ(GameData::Coins(), 400);

  game->Tap("again");
  AwaitControl(*game, Scenes::LEVEL);
  EXPECT_EQ(Hearts(), 3);
  Lose();
  EXPECT_TRUE(Shows("200"));
}

TEST_F(CampaignTest, VideosReviveThreeTimesAndThenAnUpgradeIsOffered) {
  Play("2");
  Lose();
  game->Tap("watch_continue");
  game->Wait(1);
  game->Tap("skip");
  EXPECT_TRUE(Player().IsDead());
  game->Tap("watch_continue");
  game->Frame();
  // The clip is swapped once the frame above has brought up the player for it, so that showing it
  // fails.
  FindOfType<RewardClip>()->player->clip = "missing";
  game->Wait(0.1f);
  EXPECT_EQ(log.Count("Video failed to show"), 1);
  EXPECT_TRUE(Player().IsDead());

  // Neither the skipped nor the failed video used up a revival, so three remain. Each pass ends
  // with another defeat, and the fourth one in all finds no video left.
  for (int death = 1; death <= 3; ++death) {
    EXPECT_FALSE(CanTap("upgrade"));
    Watch("watch_continue");
    EXPECT_FALSE(Player().IsDead());
    Lose();
  }
  EXPECT_FALSE(CanTap("watch_continue"));
  game->Tap("upgrade");
  game->Until(Scenes::MOUNT_SCREEN);
  EXPECT_TRUE(MountScreenController::SelectMountOption);
  EXPECT_FALSE(GameData::Pause());

  Play("2");
  Lose();
  EXPECT_TRUE(CanTap("watch_continue"));
}

TEST_F(CampaignTest, TheDoublePrizePaysTheLevelJustWonOnce) {
  for (const char* level : {"29", "30"}) {
    SCOPED_TRACE(level);
    Play(level);
    GameData::SetCoins(0);
    LevelReward::Pick(50);
    // With the coins at 0 and the reward picked beforehand, the balance after the win is the prize
    // alone.
    const int prize = LevelReward::Current()->TotalCoins();
    Win();
    game->Tap("double");
    // Breaking off the video pays nothing, and the offer stays open for the full viewing below.
    game->Press(Key::Escape);
    EXPECT_EQ(GameData::Coins(), prize);
    Watch("double");
    EXPECT_EQ(GameData::Coins(), 2 * prize);
    EXPECT_FALSE(CanTap("double"));
    EXPECT_TRUE(LevelSettings(level).RewardGiven());
  }
  game->Tap("continue");
  EXPECT_TRUE(Shows("You are a legend!"));
  game->Tap("menu");
  game->Until(Scenes::MENU);
  EXPECT_FALSE(GameData::Pause());
}

TEST_F(CampaignTest, ARepeatedVictoryPaysLessAndNoExperience) {
  Play("10");
  const int prize = LevelReward::Current()->TotalCoins();
  Win();
  game->Tap("continue");
  // After level 10 the way on leads over the mount screen, not straight into a level as after
  // level 1.
  game->Until(Scenes::MOUNT_SCREEN);

  Play("10");
  // Read after the first victory has paid its experience, so that any change would come from the
  // repeat.
  const int experience = GameData::PlayerExp();
  GameData::SetCoins(0);
  Win();
  const int repeat = GameData::Coins();
  EXPECT_GT(repeat, 0);
  EXPECT_LT(repeat, prize);
  EXPECT_EQ(GameData::PlayerExp(), experience);
  Watch("double");
  EXPECT_EQ(GameData::Coins(), 2 * repeat);
}

}  // namespace

}  // namespace ember
