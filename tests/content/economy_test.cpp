#include <limits>

#include "level_play/field/rewards.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Economy = GameTest;

TEST_F(Economy, NothingThatShipsNeedsGems) {
  for (const auto& mount : Catalogue().mounts) {
    EXPECT_GT(mount->buyCost, 0) << mount->info->mountId;
  }
  for (const auto& rider : Catalogue().characters) {
    EXPECT_EQ(rider->PriceGems, 0) << rider->info->characterId;
    EXPECT_GT(rider->PriceCoins, 0) << rider->info->characterId;
  }
}

// A player who wins each level once and never picks up a coin on the way: the first victories
// alone upgrade the first mount before level 3 and then buy something new every few levels.
TEST_F(Economy, FirstVictoriesAloneKeepSomethingNewWithinReach) {
  constexpr int kLongestWait = 4;  // Levels without anything new to buy.
  BecomeKnownPlayer(0);
  int coins = GameData::Coins();
  // The next thing each line sells: its first level until it is bought, then its upgrades.
  struct Line {
    Ref<MountCardContent> level;
    bool owned = false;
    int Price() const { return owned ? level->upgradeCost : level->buyCost; }
    bool Exhausted() const { return owned && !level->upgrade; }
  };
  std::vector<Line> lines;
  for (const auto& mount : Catalogue().mounts) {
    if (mount->canBeBought) lines.push_back({mount, mount == GameData::Mount()});
  }
  std::vector<int> riders;
  for (const auto& rider : Catalogue().characters) {
    if (rider != GameData::Character()) riders.push_back(rider->PriceCoins);
  }
  const auto buy = [&](Line& line) {
    coins -= line.Price();
    if (line.owned) line.level = line.level->upgrade;
    line.owned = true;
  };

  std::vector<int> boughtAfter;
  for (const Ref<LevelInfo>& level : Catalogue().levels) {
    if (level->Multiplayer) continue;
    coins += level->Get<LevelReward>()->TotalCoins();
    const int number = std::stoi(level->levelName);
    // The mount ridden first, then whatever costs least.
    for (Line& ridden = lines.front(); !ridden.Exhausted() && coins >= ridden.Price();) {
      buy(ridden);
      boughtAfter.push_back(number);
    }
    for (bool bought = true; bought;) {
      std::ranges::sort(riders);
      const auto line = std::ranges::min_element(lines, {}, [](const Line& each) {
        return each.Exhausted() ? std::numeric_limits<int>::max() : each.Price();
      });
      const bool rider = !riders.empty() && (line->Exhausted() || riders.front() < line->Price());
      bought = rider ? coins >= riders.front() : !line->Exhausted() && coins >= line->Price();
      if (!bought) continue;
      if (rider) {
        coins -= riders.front();
        riders.erase(riders.begin());
      } else {
        buy(*line);
      }
      boughtAfter.push_back(number);
    }
  }
  ASSERT_FALSE(boughtAfter.empty());
  EXPECT_LT(boughtAfter.front(), 3) << "the first upgrade";
  boughtAfter.push_back(static_cast<int>(Catalogue().levels.size()));
  for (size_t i = 1; i < boughtAfter.size(); ++i) {
    EXPECT_LE(boughtAfter[i] - boughtAfter[i - 1], kLongestWait)
        << "after level " << boughtAfter[i - 1];
  }
}

}  // namespace
}  // namespace ember
