/*
 * Checks path finding on bare grids first, then on the grid that a running level builds from its
 * walls, blocks and marker objects. The level tests hold a reference to the shared grid and read
 * it again after waiting, so they see the penalties that the level's own frames put there. The
 * last test draws a frame and samples its pixels.
 */
#include "level_play/navigation/navigation.h"

#include "level_play/navigation/nav_object.h"
#include "platform/graphics/snapshot.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Path = std::vector<Vec2i>;
using NavigationGrid = LevelTest;

TEST(Pathfinding, AvoidsCostlyCellsAndBreaksTiesByTheOrderOfQueuing) {
  const Grid grid({{0, 0, 5, 0, 0}, {0, 0, 0, 0, 0}});
  // The straight way crosses the cell of penalty 5, while every way round through row 1 costs 0.
  // Those detours tie, so the exact cells expected here pin down the order in which neighbours are
  // queued.
  EXPECT_EQ(Pathfinding::FindPath(grid, {0, 0}, {0, 4}),
            (Path{{0, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 4}}));
  EXPECT_EQ(Pathfinding::FindPath(grid, {1, 1}, {0, 0}), (Path{{0, 1}, {0, 0}}));
}

TEST(Pathfinding, GivesNoPathWhereThereIsNone) {
  LogWatch log;
  // A penalty of 1000 can still be entered and is the whole cost of that step, but 1001 is closed.
  // The cell at column 3 is free in itself and yet out of reach behind it.
  const Grid grid(Grid::Penalties{{0, 1000, 1001, 0}});
  float cost = 0;
  EXPECT_EQ(Pathfinding::FindPath(grid, {0, 0}, {0, 1}, cost), (Path{{0, 1}}));
  EXPECT_EQ(cost, 1000);
  for (const Vec2i& target : Path{{0, 0}, {0, 2}, {0, 3}, {1, 0}, {0, -1}}) {
    EXPECT_THAT(Pathfinding::FindPath(grid, {0, 0}, target, cost), IsEmpty());
    // An empty path has two meanings that only the cost tells apart: already at the target, or no
    // way there, which costs infinity.
    EXPECT_EQ(std::isinf(cost), target != Vec2i(0, 0));
  }
  EXPECT_EQ(log.Take(Log::Level::Error).size(), 2);
}

TEST_F(NavigationGrid, SumsItsLayersAndFollowsTheField) {
  // The grid of an earlier level must be gone without a trace.
  Play({"###"});
  Play({"#####", "#.3.#", "#####"});
  const Grid& grid = Navigation::Instance()->SharedEnv()->MergedGrid();
  const auto mark = [](Vec2i cell, std::string_view layer, float penalty) {
    CreateObject("marker", ExtUtils::NavigationGridToPos(cell)).Add<NavObject>(layer, penalty);
  };
  mark({1, 0}, NavLayers::kBlocks, 5);
  mark({1, 3}, NavLayers::kBombs, 3);
  mark({1, 3}, NavLayers::kBombs, 7);
  mark({1, 1}, "no such layer", 9);
  mark({-4, 40}, NavLayers::kBlocks, 9);
  Wait(0.2f);
  // Layers add up, but within one layer the largest mark counts: the wall's 1001 and the block
  // mark's 5 give 1006, while bomb marks of 3 and 7 give 7, not 10. The unknown layer and the cell
  // outside the grid leave no trace.
  EXPECT_THAT(grid.GetPenalties()[1], ElementsAre(1006, 0, 1001, 7, 1001));

  PutBomb({1, 1}, 1);
  Wait(0.3f);
  // The blast has removed the block at column 2, so the way now leads straight through it. The
  // start cell is not part of the path.
  EXPECT_THAT(
      Navigation::FindPath(grid, Vec2i{1, 1}, Vec2i{1, 3}),
      ElementsAre(ExtUtils::NavigationGridToPos({1, 2}), ExtUtils::NavigationGridToPos({1, 3})));
}

TEST_F(NavigationGrid, TheDebugViewShowsWallsBlackAndBlocksGreen) {
  Play({"#3", ".."});
  Navigation::Instance()->ShowDebug = true;
  const Picture frame = Snapshotter().Take();
  EXPECT_LT(frame.At(75, 75).g, 40);
  EXPECT_GT(frame.At(225, 75).g, 220);
  EXPECT_LT(frame.At(225, 75).r, 40);
}

}  // namespace
}  // namespace ember
