/*
 * Tests bots from the inside out: first the table that scores their actions and the search for a
 * safe cell, both without a level, then one bot penned in beside the player, then whole matches on
 * the shipped arenas. The penned bot is driven by direct calls to its parts between timed waits.
 * The matches run by themselves for a minute each and are judged by medians over many runs, not
 * one by one.
 */
#include <fmt/format.h>

#include <algorithm>

#include "enemies_ai/bots/bot_actions.h"
#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_control.h"
#include "enemies_ai/bots/bot_sensors.h"
#include "enemies_ai/bots/scoring_table.h"
#include "enemies_ai/gait.h"
#include "game_state/catalogue/level_map.h"
#include "game_state/tags.h"
#include "platform/storage/assets.h"
#include "support/level_test.h"

namespace ember {
namespace {

// Multiplied by SoakFactor() in the match test, so a longer soak moves on to further seeds.
constexpr int kArenaRuns = 50;

// Bots matches on the real arenas, with a player who only watches.
class BotsMatch : public LevelTest {
 protected:
  // Turns each row of keys in an arena's file into one line joined by spaces, the form that
  // PlayMatch is given. A file that cannot be read throws at value().
  static Rows ArenaRows(const std::string& name) {
    const LevelContentData arena =
        LevelContentData::Parse(Assets::Read(fmt::format("levels/arenas/{}.json", name)).value());
    Rows rows;
    for (const auto& keys : arena.map) rows.push_back(fmt::format("{}", fmt::join(keys, " ")));
    return rows;
  }

  // Counts the living only, since a dead bot can still be found for a while before it is removed.
  static int BotsAlive() {
    return static_cast<int>(std::ranges::count_if(FindAllOfType<BotControl>(),
                                                  [](const auto& bot) { return !bot->IsDead(); }));
  }
  static int Blocks() { return static_cast<int>(FindAllWithTag(Tags::BLOCK_DESTRUCTABLE).size()); }
};

using enum BotControl::Inputs;
using Action = BotControl::Actions;

struct Choice {
  std::vector<BotControl::Inputs> inputs;  // The true ones.
  Action chosen;
};

TEST(BotScoring, PicksTheBestSumAndTheFirstOfEquals) {
  const std::vector<BotControl::Inputs> chasing{CanMove, CanReachTarget, HasBombs, CanSetupBomb,
                                                CanLeaveFireline};
  // Takes the list by value and appends the chasing inputs to that copy, so chasing itself stays
  // the same for every row.
  const auto with = [&](std::vector<BotControl::Inputs> more) {
    more.insert(more.end(), chasing.begin(), chasing.end());
    return more;
  };
  // Neighbouring rows differ by an input or two, which shows what tips the choice. With the player
  // close, a bot that can reach its target walks on, while the same inputs without CanReachTarget
  // lay a bomb; a cooldown turns the bomb of the third row back into a walk.
  const Choice choices[] = {
      {{CanMove}, Action::MoveToClosestDestructableBlock},
      {chasing, Action::MoveToPlayer},
      {with({PlayerClose, DestructableBlockClose}), Action::SetupBomb},
      {with({PlayerClose}), Action::MoveToPlayer},
      {{CanMove, HasBombs, CanSetupBomb, CanLeaveFireline, PlayerClose}, Action::SetupBomb},
      {with({PlayerClose, DestructableBlockClose, BombOnCooldown}), Action::MoveToPlayer},
      {{CanMove, OnFireline, CanReachBonus}, Action::MoveAwayFromBomb},
      {{CanMove, CanReachBonus}, Action::PickUpBonus},
      {{CanReachTarget}, Action::Idle},
  };
  UtilityBasedAI brain = BotScoringTable();
  for (const Choice& choice : choices) {
    // The braces set every input to 0, so whatever a row does not list counts as false. The enum's
    // values are the indices, with Count as the size.
    std::array<float, static_cast<size_t>(BotControl::Inputs::Count)> values{};
    for (const auto input : choice.inputs) values[static_cast<size_t>(input)] = 1;
    EXPECT_EQ(brain.Compute(values), static_cast<int>(choice.chosen))
        << fmt::format("{}", fmt::join(brain.DebugVals(), "; "));
  }
  // With nothing to choose from the answer is -1, which a caller must not take for an action.
  EXPECT_EQ(UtilityBasedAI(0, 0).Compute({}), -1);
}

TEST(BotFlight, GoesToTheNearestSafeCellThroughDangerButNeverThroughWalls) {
  using Flee = BotActionsContainer::MoveAwayFromBomb;
  constexpr float kWall = ImpassablePenalty;
  const struct {
    Grid::Penalties penalties;
    NavigationCell goal;  // From the middle of the top row but one.
  } cases[] = {
      {{{0, 0, 0}, {0, 150, 0}, {0, 0, 0}}, {0, 1}},                           // up before left
      {{{kWall, kWall, kWall}, {0, 150, 0}, {0, 0, 0}}, {1, 0}},               // then left
      {{{kWall, kWall, kWall}, {kWall, 150, 120}, {kWall, 1001, 0}}, {2, 2}},  // through danger
      {{{kWall, kWall, kWall}, {kWall, 150, kWall}, {0, 1000, 0}}, {1, 1}},    // nowhere to go
  };
  // The start cell (1, 1) is itself in danger at 150. In the third case the way leads over 120,
  // which may be crossed but is no goal, to the 0 at (2, 2). In the fourth the free cells touch
  // the start only diagonally and 1000 bars the way down, so the start itself comes back.
  for (const auto& [penalties, goal] : cases) {
    EXPECT_EQ(Flee::FindClosestReacheableFreeCell({1, 1}, Grid(penalties)), goal)
        << goal.x << ", " << goal.y;
  }
}

// A bot walled in beside the player, where it has nothing to do but stand.
class PennedBot : public BotsMatch {
 protected:
  void SetUp() override {
    // Two characters on the two marks leave exactly one bot beside the local player, so front()
    // below is that bot.
    match = &PlayMatch({"#####", "#P#P#", "#####"}, PlayMode::WithBots, 2);
    bot = FindAllOfType<BotControl>().front();
  }

  FakeMatch* match = nullptr;
  Ref<BotControl> bot;
};

TEST_F(PennedBot, LaysABombAHalfSecondAtMostAndGetsItBackWhenItExplodes) {
  EXPECT_EQ(bot->CurrAction, Action::Idle);
  BotBombControl& bombs = *bot->BombComp;
  // Calls follow at 0, 0.3, 0.6 and 1.2 s. The bot owns one bomb, which is why CurrentBombs is 0
  // while it lies there, and why the call at 1.2 s adds none although the half second is over.
  bombs.SetupBomb();
  Wait(0.3f);
  bombs.SetupBomb();
  EXPECT_EQ(CellsOf(Tags::BOMB).size(), 1);
  EXPECT_EQ(bot->CurrentBombs(), 0);
  Wait(0.3f);
  bombs.SetupBomb();
  EXPECT_TRUE(bombs.BombOnCooldown());
  Wait(0.6f);
  bombs.SetupBomb();
  EXPECT_EQ(CellsOf(Tags::BOMB).size(), 1);
  // Now 3.7 s after the first call: the bomb has gone off and is the bot's to lay again.
  Wait(2.5f);
  EXPECT_THAT(CellsOf(Tags::BOMB), testing::IsEmpty());
  EXPECT_EQ(bot->CurrentBombs(), 1);
  EXPECT_EQ(bot->health->CurrentHealth, 2);
  EXPECT_EQ(match->kills, 0);
}

TEST_F(PennedBot, OnlyTheLocalPlayersLastHitCountsAKill) {
  // The sources differ only in the middle hit. The last one comes from 1 and brings a single kill,
  // however many hits went before it.
  for (const int source : {1, -2, 1}) {
    Wait(1.1f);
    bot->health->Damage(1, source);
  }
  EXPECT_TRUE(bot->IsDead());
  EXPECT_EQ(match->kills, 1);
  Wait(2.1f);
  // The reference turns false once the dead bot's object has been removed.
  EXPECT_FALSE(bot);
}

TEST_F(PennedBot, StillSeesTheFireWhenItsTargetAndEveryBlockAreGone) {
  BotScensors& sensors = *bot->Sensors;
  // An empty template gives a target that can be destroyed without touching the player.
  GameObject& decoy = Instantiate({"decoy", [](GameObject&) {}}, Player().Position());
  sensors.Target = decoy;
  // Set by hand, so that the false values expected below must come from the update and not from
  // how the fields began.
  sensors.CanReachTarget = sensors.PlayerClose = true;
  Destroy(decoy);
  PutBomb({1, 3}, 1, 2);
  Wait(0.3f);
  // One forced update has to get past the destroyed target and the lack of blocks, and still fill
  // in the inputs that concern fire.
  sensors.ForceUpdate(0.1f);
  EXPECT_FALSE(sensors.CanReachTarget);
  EXPECT_FALSE(sensors.PlayerClose);
  EXPECT_TRUE(sensors.OnFireline);
  EXPECT_FALSE(sensors.CanSetupBomb);
  // Nor does the want of blocks keep it from the last input.
  EXPECT_FALSE(sensors.DestructableBlockClose);
  EXPECT_TRUE(sensors.DoSetupBombDangerous);
}

struct Outcome {
  int botsAt30 = 0;
  // A share from 0 to 1, not a count.
  float blocksGoneAt60 = 0;
};

// Sorts its own copy and takes the upper middle: of 50 values the one at index 25. The list must
// not be empty.
template <class T>
T Median(std::vector<T> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

TEST_F(BotsMatch, OnMostArenasTwoOfThreeBotsLiveHalfAMinuteAndAThirdOfTheBlocksGoInOne) {
  const std::vector<std::string> arenas = Assets::List("levels/arenas", ".json");
  // Without an arena the remainder by arenas.size() below would divide by zero.
  ASSERT_FALSE(arenas.empty());
  std::vector<Outcome> outcomes;
  for (int run = 0; run < kArenaRuns * SoakFactor(); ++run) {
    // Seed, frame rate and arena all follow from the run number, so a printed run can be found
    // again: run 4 has seed 5 and 30 frames a second. They are set before Restart() and the match
    // that it makes way for.
    engineSettings.seed = static_cast<std::uint64_t>(run + 1);
    fps = std::array{60, 30, 144}[static_cast<size_t>(run) % 3];
    Restart();
    PlayMatch(ArenaRows(arenas[static_cast<size_t>(run) % arenas.size()]), PlayMode::WithBots, 4);
    // Counted before the first frame, as the whole against which the blocks left at the end are
    // measured.
    const int blocks = Blocks();
    Outcome& outcome = outcomes.emplace_back();
    std::vector<Gait> gaits;
    for (const auto& bot : FindAllOfType<BotControl>()) gaits.emplace_back(bot->Object());
    for (int frame = 0; frame < 60 * fps; ++frame) {
      // Time is counted in frames, so the half minute is frame 900 at 30 a second and frame 4320
      // at 144.
      if (frame == 30 * fps) outcome.botsAt30 = BotsAlive();
      Frames();
      for (Gait& gait : gaits) gait.Observe();
    }
    for (const Gait& gait : gaits) gait.ExpectSound();
    // With 80 blocks at the start and 20 left this is 1 - 20 / 80 = 0.75.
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
  // Being medians, these bounds allow single bad runs: of 50, up to 25 may fall short before
  // either fails.
  EXPECT_GE(bots, 2);
  EXPECT_GE(share, 1.0f / 3);
}

}  // namespace
}  // namespace ember
