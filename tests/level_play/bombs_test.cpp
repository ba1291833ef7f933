/*
 * Builds small levels from rows of characters, puts bombs and the player in them, lets game time
 * pass and checks by tag which cells hold bombs, fire, blocks or bonuses. A cell is {row, column},
 * counted from 0. Many waits end just before or just after an event, so their sums matter: a
 * change to a fuse or to how long fire lasts shifts them. The bonus tests first fix how a row is
 * drawn from a table, then foretell the game's own draws with a copy of its random generator.
 */
#include "content/templates/bombs.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/blocks/block.h"
#include "level_play/blocks/thorns.h"
#include "level_play/navigation/nav_object.h"
#include "level_play/navigation/navigation.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Bombs = LevelTest;
using Blocks = LevelTest;
using Cell = NavigationCell;

TEST_F(Bombs, FireStopsBeforeWallsAndOnBlocksAndNeedsSomethingToMeet) {
  Play({"#######", "###1###", "#33...#", "###.###", "###.###", "###.###"});
  // From {2, 3}, fire to the left takes the block at {2, 2} and stops on it; to the right it ends
  // at {2, 5}, before the wall. Upwards the 1 lets nothing through. Downwards the cells are open
  // to the edge of the level, so there is nothing to meet and no fire at all, whatever the size.
  const std::pair<int, Cells> cases[]{
      {0, {{2, 3}}}, {1, {{2, 3}, {2, 2}, {2, 4}}}, {9, {{2, 3}, {2, 2}, {2, 4}, {2, 5}}}};
  BombExplosion& bomb = PutBomb({2, 3}, 0, 1);
  for (const auto& [size, expected] : cases) {
    bomb.ExplosionSize = size;
    Cells cells;
    for (const Vec3& cell : bomb.GetFirelines()) cells.push_back(CellOf(cell));
    EXPECT_EQ(cells, expected) << size;
  }
  Wait(1.1f);
  // The bomb goes off with the size that the loop set last, 9. The block at {2, 1} stands,
  // sheltered by the one that burnt.
  EXPECT_EQ(CellsOf(Tags::FIRE), cases[2].second);
  EXPECT_THAT(CellsOf(Tags::BLOCK_DESTRUCTABLE), ElementsAre(Cell{2, 1}));
  Wait(1.3f);
  EXPECT_THAT(CellsOf(Tags::FIRE), IsEmpty());
}

TEST_F(Bombs, ThePlayerLaysOneACellAndGetsEachBackWhenItExplodes) {
  Play({"#######", "#P....#", "#######"});
  Player().SetCurrentBombs(2);
  // Both presses are on one cell, and the second must lay nothing: of two bombs, one is left.
  for (int press = 0; press < 2; ++press) {
    Hold(Key::Space);
    Wait(0.25f);
  }
  EXPECT_EQ(Player().CurrentBombs(), 1);
  // Column 3.4 counts as cell 3 and takes the last bomb, so at column 5 there is none to lay.
  for (const float column : {3.4f, 5.0f}) {
    PutPlayer(1, column);
    Hold(Key::Space);
    Wait(0.25f);
  }
  EXPECT_THAT(CellsOf(Tags::BOMB), ElementsAre(Cell{1, 1}, Cell{1, 3}));

  GameData::SetPause(true);
  Wait(3);
  GameData::SetPause(false);
  // The bombs were laid at about 0 s and 0.5 s and burn for 3 s, and the pause does not count. The
  // clock stood at about 1 s, so these waits end at 2.8, 3.1 and 3.7 s: before the first
  // explosion, after it, and after the second at 3.5 s.
  Wait(1.8f);
  EXPECT_EQ(Player().CurrentBombs(), 0);
  Wait(0.3f);
  EXPECT_EQ(Player().CurrentBombs(), 1);
  Wait(0.6f);
  EXPECT_EQ(Player().CurrentBombs(), 2);
}

TEST_F(Bombs, ChainThroughBombsAndTntBurningEachCellOnce) {
  Play({"#########", "#...T..3#", "####3####", "#########"});
  // With a fuse of 60 s, this bomb can only go off through the fire of the other one. The chain
  // goes on to the TNT at {1, 4}, which burns {2, 4} and reaches {1, 6}, but not the block at {1,
  // 7}.
  PutBomb({1, 3}, 1, 60);
  PutBomb({1, 1}, 9);
  Wait(0.2f);
  EXPECT_THAT(CellsOf(Tags::BOMB), IsEmpty());
  EXPECT_THAT(CellsOf(Tags::BLOCK_DESTRUCTABLE), ElementsAre(Cell{1, 7}));
  EXPECT_THAT(CellsOf(Tags::FIRE), testing::IsSupersetOf(Cells{{1, 6}, {2, 4}}));
  EXPECT_EQ(std::ranges::count(CellsOf(Tags::FIRE), Cell{1, 4}), 1);
}

TEST_F(Bombs, FireHurtsOnlyOnItsOwnCellAndOnlyWhileItIsBright) {
  Play({"######", "#P...#", "#333.#", "######"});
  // Cell 2 spans the columns from 1.5 to 2.5, and a bomb of size 0 burns that cell alone.
  const std::pair<float, bool> cases[]{
      {1.49f, false}, {1.51f, true}, {2.49f, true}, {2.51f, false}};
  for (const auto& [column, hurt] : cases) {
    // Each round starts with full hearts, and the wait at its end lets the fire pass before the
    // next.
    Player().health->ResetHealth();
    PutPlayer(1, column);
    PutBomb({1, 2}, 0);
    Wait(1.4f);
    EXPECT_EQ(Hearts(), hurt ? 2 : 3) << column;
  }
  EXPECT_EQ(CellsOf(Tags::BLOCK_DESTRUCTABLE).size(), 3);

  // Nor does it set off the bombs beside it.
  PutPlayer(1, 4);
  PutBomb({1, 3}, 0, 60);
  PutBomb({1, 2}, 0);
  Wait(1.4f);
  EXPECT_THAT(CellsOf(Tags::BOMB), ElementsAre(Cell{1, 3}));
  Destroy(FindWithTag(Tags::BOMB));

  PutBomb({1, 1}, 0);
  // After 0.35 s the fire no longer hurts, so stepping into its cell costs no heart.
  Wait(0.35f);
  PutPlayer(1, 1);
  Wait(0.5f);
  EXPECT_EQ(Hearts(), 3);
}

TEST_F(Bombs, OneWhoseOwnerIsGoneStillExplodes) {
  Play({"####", "#P.#", "####"});
  Hold(Key::Space);
  Frames(2);
  // The bomb is already laid, and when it explodes there is no player left to give it back to.
  Destroy(Player().Object());
  Wait(3.1f);
  EXPECT_THAT(CellsOf(Tags::BOMB), IsEmpty());
  EXPECT_EQ(CellsOf(Tags::FIRE).size(), 2);
}

TEST_F(Bombs, ARainBombLandsAfterItsWarningAndIsNotSmotheredByABombBelowIt) {
  Play({"#######", "#.....#", "#######"});
  Instantiate(RainBombTemplate(), ExtUtils::NavigationGridToPos({1, 1}));
  Wait(0.9f);
  EXPECT_THAT(CellsOf(Tags::BOMB), IsEmpty());
  // Laid just before the rain bomb lands on the same cell. Its own size of 0 could burn {1, 1}
  // only, so the fire at {1, 2} and {1, 3} must come from the rain bomb.
  PutBomb({1, 1}, 0, 60);
  Wait(2.2f);
  EXPECT_THAT(CellsOf(Tags::FIRE), ElementsAre(Cell{1, 1}, Cell{1, 2}, Cell{1, 3}));
  EXPECT_THAT(CellsOf(Tags::BOMB), IsEmpty());
}

TEST_F(Bombs, ARainBombHitByTwoFiresAtOnceExplodesOnce) {
  Play({"#######", "#.....#", "#######"});
  GameObject& rain = Instantiate(RainBombTemplate(), ExtUtils::NavigationGridToPos({1, 3}));
  Wait(1.1f);
  // Both hits come within one frame, before the first can have taken the bomb away. A second
  // explosion would show as two fires on one cell.
  for (int fire = 0; fire < 2; ++fire)
    rain.GetInChildren<ApocalypseBombDestructable>()->Damage(1, -2);
  Frames();
  Cells burning = CellsOf(Tags::FIRE);
  EXPECT_THAT(burning, testing::Not(IsEmpty()));
  for (const Cell cell : burning)
    EXPECT_EQ(std::ranges::count(burning, cell), 1) << cell.x << cell.y;
}

TEST_F(Bombs, BotsAreWarnedOfTheFireUntilItHasPassed) {
  PlayMatch({"############", "#..........#", "############"}, PlayMode::WithBots, 0);
  const auto dangerAt = [](int column) {
    return Navigation::Instance()->SharedEnv()->MergedGrid().At({1, column}).penalty;
  };
  PutBomb({1, 1}, 1, 3);
  Wait(0.5f);
  // The fuse is 3 s and the size 1, so column 2 is in danger and column 3 is not. While the fire
  // burns, at 3.4 s, the cell is impassable, and by 3.7 s it is free again.
  EXPECT_NEAR(dangerAt(2), 110, 10);
  EXPECT_EQ(dangerAt(3), 0);
  Wait(2.9f);
  EXPECT_EQ(dangerAt(2), ImpassablePenalty);
  Wait(0.3f);
  EXPECT_EQ(dangerAt(2), 0);

  // This one explodes while its area is still being laid.
  PutBomb({1, 1}, 9, 0.05f);
  Wait(0.8f);
  // A NavObject left behind would go on marking cells that are no longer in danger.
  EXPECT_THAT(FindAllOfType<NavObject>(), IsEmpty());
}

TEST(BonusTable, DrawsFallOnRowsAndMatchesSkipTheSecond) {
  const auto tableOf = [](std::vector<int> percents) {
    std::vector<BonusData> table;
    for (const int percent : percents) table.push_back({.Probability = percent});
    return table;
  };
  const auto percents = [](const std::vector<BonusData>& table) {
    std::vector<int> found;
    for (const BonusData& row : table) found.push_back(row.Probability);
    return found;
  };
  // The rows add up to 0.6, 0.9 and 1, and a draw on a boundary belongs to the row that ends
  // there: 0.6 is row 0, 0.61 is row 1.
  auto table = tableOf({60, 30, 10});
  EXPECT_EQ(BonusRowAt(table, 0.6f), 0);
  EXPECT_EQ(BonusRowAt(table, 0.61f), 1);
  EXPECT_EQ(BonusRowAt(table, 0.95f), 2);
  // The second row drops to 0 and the others are scaled to a whole again: 60 / 70 gives 86 and 10
  // / 70 gives 14. Doing it once more changes nothing, which matters because a block's table is
  // rewritten in place.
  NormaliseForMatch(table);
  EXPECT_THAT(percents(table), ElementsAre(86, 0, 14));
  EXPECT_EQ(BonusRowAt(table, 0.86f), 0);
  EXPECT_EQ(BonusRowAt(table, 0.87f), 2);
  NormaliseForMatch(table);
  EXPECT_THAT(percents(table), ElementsAre(86, 0, 14));
  // A draw beyond the sum of the rows, here 0.9, falls back to row 0.
  EXPECT_EQ(BonusRowAt(tableOf({60, 30}), 0.95f), 0);
  // With the second row gone, nothing is left to scale by, so the rows stay at 0 and a draw still
  // gives row 0.
  auto onlySecond = tableOf({0, 100});
  NormaliseForMatch(onlySecond);
  EXPECT_THAT(percents(onlySecond), ElementsAre(0, 0));
  EXPECT_EQ(BonusRowAt(onlySecond, 0.5f), 0);
}

TEST_F(Blocks, ABonusBlockLeavesOneBonusAndARowOutsideTheTableNone) {
  Play({"######", "#4.44#", "######"});
  PutBomb({1, 2}, 1);
  // No row 99 exists: the block goes and the log tells of it, but no bonus appears.
  At<box_destroy>({1, 4})->SpawnBonus(99);
  Wait(0.2f);
  EXPECT_THAT(CellsOf(Tags::BONUS), UnorderedElementsAre(Cell{1, 1}, Cell{1, 3}));
  EXPECT_THAT(CellsOf(Tags::BLOCK_DESTRUCTABLE), IsEmpty());
  EXPECT_EQ(log.Count("row 99"), 1);
  EXPECT_EQ(log.Count("not normalized"), 0);
}

class BonusDraws : public LevelTest, public testing::WithParamInterface<PlayMode> {};

// Single play drops the first draw's row, matches the second's, from the table rewritten for them.
TEST_P(BonusDraws, ABonusBlockDrawsForSinglePlayAndThenForMatchesEveryTime) {
  const Rows rows{"#######", "#P.4.4#", "#######"};
  FakeMatch* match = nullptr;
  if (GetParam() == PlayMode::Single) {
    Play(rows);
  } else {
    match = &PlayMatch(rows, GetParam(), 1);
  }
  box_destroy& block = *At<box_destroy>({1, 3});
  // Replaced by three known rows, whose bonuses carry just the tag by which they are found below.
  block.bonus.clear();
  for (const auto& [name, percent] : {std::pair{"bomb", 60}, {"coins", 30}, {"fire", 10}}) {
    block.bonus.push_back(
        {name, percent, {name, [](GameObject& object) { object.SetTag(Tags::BONUS); }}});
  }
  const std::vector<BonusData> table = block.bonus;
  // A copy, taken before the explosion, so its next two values are the ones the block will draw.
  RandomGenerator next = Random::Generator();
  const int single = BonusRowAt(table, next.Value());
  std::vector<BonusData> matchTable = table;
  NormaliseForMatch(matchTable);
  const int inMatch = BonusRowAt(matchTable, next.Value());

  PutBomb({1, 2}, 1);
  Wait(0.1f);
  // The two generators agree on their next value if the game has drawn exactly as often as the
  // copy, twice.
  EXPECT_EQ(Random::Generator().Next(), next.Next()) << "two draws and no more";
  if (GetParam() == PlayMode::WithPlayers) {
    EXPECT_THAT(match->bonusSpawns, ElementsAre(std::pair{Cell{1, 3}, inMatch}));
    EXPECT_EQ(block.bonus[1].Probability, 0);  // Rewritten where it stands, hidden.
  } else {
    const Ref<GameObject> bonus = FindWithTag(Tags::BONUS);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->Name(), table[GetParam() == PlayMode::Single ? single : inMatch].Name);
  }
  EXPECT_EQ(log.Count("not normalized"), 0);

  // A table short of a whole is told of by the single-play draw, whatever the mode.
  At<box_destroy>({1, 5})->bonus.resize(2);
  PutBomb({1, 4}, 1);
  Wait(0.1f);
  EXPECT_EQ(log.Count("not normalized"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, BonusDraws,
                         testing::Values(PlayMode::Single, PlayMode::WithBots,
                                         PlayMode::WithPlayers));

TEST_F(Blocks, AFewPlainOnesFarFromTheStartAreTntInTheLevelsStyle) {
  Rows rows(20, std::string(20, '3'));
  rows[0][0] = 'P';
  rows[19] = std::string(20, '4');
  Play(rows, 0, "iceland");
  const auto tnts = FindAllOfType<BlockTNT>();
  // TNT is placed by chance, so the margin is wide: 4 to 24 among 379 plain blocks.
  EXPECT_NEAR(static_cast<double>(tnts.size()), 14, 10);
  for (const Ref<BlockTNT>& tnt : tnts) {
    EXPECT_GT(Distance2D(tnt->Position(), Vec3{0}), 6);
    // Row 19 holds the bonus blocks, none of which may turn into TNT.
    EXPECT_LT(CellOf(tnt->Position()).x, 19);
    EXPECT_EQ(tnt->Get<SpriteRenderer>()->sprite.Name(), "tiles/iceland#tnt");
  }
  // The 20 x 20 cells less the player's, so TNT still counts as a destructible block.
  EXPECT_EQ(CellsOf(Tags::BLOCK_DESTRUCTABLE).size(), 399);
}

TEST_F(Blocks, ThornsHurtUnlessBurntAndGrowBack) {
  Play({"######", "#P.D.#", "######"});
  const Grid& grid = Navigation::Instance()->SharedEnv()->MergedGrid();
  PutPlayer(1, 2);
  Wait(0.6f);
  EXPECT_EQ(Hearts(), 3);

  PutBomb({1, 4}, 1);
  Wait(0.5f);
  PutPlayer(1, 3);
  // The block is still found on its cell although its thorns are burnt and its tag is gone.
  // Standing there for its whole interval must cost nothing.
  Wait(At<dangerblock>({1, 3})->interval);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_THAT(CellsOf(Tags::DANGER_BLOCK), IsEmpty());
  EXPECT_EQ(grid.At({1, 3}).penalty, 0);

  // The player has not moved, so the heart is lost to thorns that grew back under them, and the
  // grid warns of the cell again.
  Wait(1.3f);
  EXPECT_EQ(Hearts(), 2);
  EXPECT_GT(grid.At({1, 3}).penalty, 0);
}

}  // namespace
}  // namespace ember
