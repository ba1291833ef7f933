#include <fmt/format.h>

#include <algorithm>

#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_control.h"
#include "enemies_ai/gait.h"
#include "game_state/catalogue/level_map.h"
#include "game_state/tags.h"
#include "platform/storage/assets.h"
#include "support/level_test.h"

namespace ember {
namespace {

constexpr int kArenaRuns = 50;

// Bots matches on the real arenas, with a player who only watches.
class BotsMatch : public LevelTest {
 protected:
  static Rows ArenaRows(const std::string& name) {
    const LevelContentData arena =
        LevelContentData::Parse(Assets::Read(fmt::format("levels/arenas/{}.json", name)).value());
    Rows rows;
    for (const auto& keys : arena.map) rows.push_back(fmt::format("{}", fmt::join(keys, " ")));
    return rows;
  }

  static int BotsAlive() {
    return static_cast<int>(std::ranges::count_if(FindAllOfType<BotControl>(),
                                                  [](const auto& bot) { return !bot->IsDead(); }));
  }
  static int Blocks() { return static_cast<int>(FindAllWithTag(Tags::BLOCK_DESTRUCTABLE).size()); }
};

struct Outcome {
  int botsAt30 = 0;
  float blocksGoneAt60 = 0;
};

template <class T>
T Median(std::vector<T> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

TEST_F(BotsMatch, OnMostArenasTwoOfThreeBotsLiveHalfAMinuteAndAThirdOfTheBlocksGoInOne) {
  const std::vector<std::string> arenas = Assets::List("levels/arenas", ".json");
  ASSERT_FALSE(arenas.empty());
  std::vector<Outcome> outcomes;
  for (int run = 0; run < kArenaRuns * SoakFactor(); ++run) {
    engineSettings.seed = static_cast<std::uint64_t>(run + 1);
    fps = std::array{60, 30, 144}[static_cast<size_t>(run) % 3];
    Restart();
    PlayMatch(ArenaRows(arenas[static_cast<size_t>(run) % arenas.size()]), PlayMode::WithBots, 4);
    const int blocks = Blocks();
    Outcome& outcome = outcomes.emplace_back();
    std::vector<Gait> gaits;
    for (const auto& bot : FindAllOfType<BotControl>()) gaits.emplace_back(bot->Object());
    for (int frame = 0; frame < 60 * fps; ++frame) {
      if (frame == 30 * fps) outcome.botsAt30 = BotsAlive();
      Frames();
      for (Gait& gait : gaits) gait.Observe();
    }
    for (const Gait& gait : gaits) gait.ExpectSound();
    outcome.blocksGoneAt60 = 1 - static_cast<float>(Blocks()) / static_cast<float>(blocks);
    fmt::print("arena {}, seed {}, {} fps: {} bots at 30 s, {:.0f}% of {} blocks gone at 60 s\n",
               arenas[static_cast<size_t>(run) % arenas.size()], run + 1, fps, outcome.botsAt30,
               100 * outcome.blocksGoneAt60, blocks);
  }
  std::vector<int> alive;
  std::vector<float> shares;
  for (const Outcome& outcome : outcomes) {
    alive.push_back(outcome.botsAt30);
    shares.push_back(outcome.blocksGoneAt60);
  }
  const int bots = Median(alive);
  const float share = Median(shares);
  fmt::print("median of {} runs: {} bots alive at 30 s, {:.0f}% of the blocks gone at 60 s\n",
             outcomes.size(), bots, 100 * share);
  EXPECT_GE(bots, 2);
  EXPECT_GE(share, 1.0f / 3);
}

}  // namespace
}  // namespace ember
