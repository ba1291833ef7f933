#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/short_cuts.h"
#include "support/journey_test.h"

namespace ember {
namespace {

constexpr int kLevels = 30;
constexpr float kLongestLevel = 600;

// A new player who rides every level by keys and taps, and spends what the levels pay on the mount.
class WholeCampaign : public JourneyTest {
 protected:
  void Tap(std::string_view name) {
    game->Tap(name);
    game->Wait(0.3f);
  }

  static bool CanTap(std::string_view name) { return bool(Driver::FindPressable(name)); }

  static Ref<MountCardContent> NextUpgrade() {
    const Ref<MountCardContent> upgrade = GameData::Mount()->upgrade;
    return upgrade && GameData::Coins() >= GameData::Mount()->upgradeCost ? upgrade : nullptr;
  }

  // From the menu, by way of the stable: the back key keeps the card shown as the mount.
  void Upgrade() {
    const int coins = GameData::Coins();
    const int cost = GameData::Mount()->upgradeCost;
    Tap("mounts");
    game->Until(Scenes::MOUNT_SCREEN);
    Tap("upgrade");
    game->Wait(1);
    game->Press(Key::Escape);
    game->Until(Scenes::MENU);
    EXPECT_EQ(GameData::Coins(), coins - cost);
  }

  // From the menu, scrolling the map as a finger would until the level's button shows.
  void ChooseOnTheMap(int level) {
    Tap("play");
    game->Until(Scenes::LEVEL_SELECTION);
    const std::string button = fmt::format("level_{}", level);
    for (int stroke = 0; stroke < 8 && !CanTap(button); ++stroke) {
      game->Drag({1100, 600}, {500, 600});
      game->Wait(0.5f);
    }
    Tap(button);
    game->Until(Scenes::MOUNT_SCREEN);
    Tap("play");
  }

  std::vector<int> upgradedAfter;  // The levels after which the mount was upgraded.
  int greetings = 0;               // Of a new player level, in the menu.
};

TEST_F(WholeCampaign, FromAnEmptyFolderThroughEveryLevelToTheFinish) {
  game->Until(Scenes::FIRST_CHARACTER_SELECTION);
  for (const char* button : {"rider_1", "confirm", "mount_0", "confirm"}) Tap(button);
  game->Until(Scenes::MENU);
  ChooseOnTheMap(1);

  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(fmt::format("level {} on mount {} with {} coins", level, GameData::MountID(),
                             GameData::Coins()));
    // The first level asks how to steer.
    if (level == 1) {
      game->Until(Scenes::LEVEL);
      ASSERT_TRUE(game->RunUntil(GameData::Pause, 3));
      Tap("choose_arrows");
    }
    AwaitControl(*game, Scenes::LEVEL);
    const AutoplayTally tally = Autoplay(*game, kLongestLevel);
    ASSERT_TRUE(tally.won) << "after " << tally.seconds << " s";
    EXPECT_TRUE(LevelSettings(std::to_string(level)).Completed());
    if (level == kLevels) break;
    if (NextUpgrade()) {
      Tap("menu");
      game->Until(Scenes::MENU);
      // A new player level is greeted first.
      if (CanTap("continue")) {
        Tap("continue");
        ++greetings;
      }
      Upgrade();
      upgradedAfter.push_back(level);
      ChooseOnTheMap(level + 1);
      continue;
    }
    Tap("continue");
    // Each new land starts by asking for the mount.
    if (level % 10 == 0) {
      game->Until(Scenes::MOUNT_SCREEN);
      Tap("play");
    }
  }
  Tap("continue");
  EXPECT_TRUE(CanTap("menu")) << "the finish screen";
  Tap("menu");
  game->Until(Scenes::MENU);
  EXPECT_FALSE(GameData::Pause());
  // First victories alone pay for the first upgrade by level 3 and the top one before the ice.
  ASSERT_EQ(upgradedAfter.size(), 2);
  EXPECT_LT(upgradedAfter[0], 3);
  EXPECT_LT(upgradedAfter[1], 10);
  EXPECT_EQ(GameData::MountID(), 2);
  EXPECT_GT(greetings, 0);
  EXPECT_THAT(log.Take(Log::Level::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
