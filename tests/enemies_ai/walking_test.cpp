/*
 * Sets real enemies walking in drawn yards and checks how they choose a way, wait, and react to
 * hazards. Short tests look at single legs, probes and a patroller's round. LongWalk runs at three
 * frame rates and has a Gait observe each walker after every frame, with the verdict at the end.
 * Its plans must be laid before Watch, which moves the player that Lay creates.
 */
#include "enemies_ai/enemies/base_enemy.h"
#include "enemy_yard.h"
#include "gait.h"

namespace ember {
namespace {

TEST_F(EnemyYard, ALegFollowsOneAxisForTheLargerPartOfTheWay) {
  auto& mover = *Put("flower", 5, 5).Get<EnemyMovementControl>();
  const struct {
    Vec3 goal;
    ViewDirection direction;
    Vec3 end;
  } cases[] = {{At(3, 8), ViewDirection::Up, At(2, 5)},
               {At(4, 8), ViewDirection::Right, At(5, 8)},
               {At(7, 3), ViewDirection::Down, At(7, 5)},
               {At(5, 5), ViewDirection::None, At(5, 5)}};
  // The length of a leg is the larger of the row and column differences, whichever axis it takes.
  // From (5, 5) the goal (3, 8) is 2 rows and 3 columns away, and the leg goes three cells up, to
  // (2, 5).
  for (const auto& [goal, direction, end] : cases) {
    mover.SetTarget(goal);
    EXPECT_EQ(mover.Direction, direction);
    EXPECT_LT(Distance2D(mover.TargetPos, end), 0.001f);
  }
}

TEST_F(EnemyYard, AWalledInEnemyWaitsAndLeavesWhenAWayOpens) {
  Lay({"####", "#.b.#", "####"});
  GameObject& flower = Put("flower", 1, 1);
  auto& mover = *flower.Get<EnemyMovementControl>();
  mover.MaxMotionLength = 0;
  Wait(2);
  EXPECT_EQ(mover.PickRndDir(), ViewDirection::None);
  EXPECT_EQ(flower.Position(), At(1, 1));

  Hit(*FindWithTag(Tags::BLOCK_DESTRUCTABLE));
  // Checked between frames, as the flower need only pass the cell's centre and may walk on.
  EXPECT_TRUE(WaitUntil(3.5f, [&] { return Distance2D(flower.Position(), At(1, 2)) < 0.03f; }));
}

TEST_F(EnemyYard, HazardsStopAnEnemysProbeButNotABotsNorOneThatExcludesThem) {
  for (int row = 0; const auto tag : {Tags::BOMB, Tags::FIRE, Tags::DANGER_BLOCK, Tags::ENEMY}) {
    // Rows 4, 8, 12 and 16 keep the four scenes clear of each other.
    auto& mover = *Put("flower", row += 4, 1).Get<EnemyMovementControl>();
    // Standing still keeps the probes over the things placed around it.
    mover.Speed = 0;
    Thing(tag, At(row, 2));
    Thing(tag, At(row, 0));
    mover.PointLeft->isBot = true;
    mover.PointUp->exclude.emplace_back(Thing(tag, At(row - 1, 1)));
    Frames(2);
    EXPECT_FALSE(mover.CanMove(ViewDirection::Right)) << tag;
    EXPECT_TRUE(mover.CanMove(ViewDirection::Left)) << tag;
    EXPECT_TRUE(mover.CanMove(ViewDirection::Up)) << tag;
  }
}

// The parameter is the frame rate.
class LongWalk : public EnemyYard, public testing::WithParamInterface<int> {
 protected:
  // Every few seconds the player turns up on another free cell, and leaves a bomb there for a
  // while.
  void Watch(const Plan& plan, std::vector<Gait> gaits) {
    fps = GetParam();
    // Seeded by the frame rate, so each rate repeats its own walk from run to run.
    Random::Generator() = RandomGenerator(static_cast<std::uint64_t>(fps));
    // 36 rounds of 5 seconds make three minutes of play at any frame rate.
    for (int round = 0; round < 36 * SoakFactor(); ++round) {
      player->SetPosition(FreeCell(plan));
      // The bomb draws a free cell of its own and goes after 3 of the round's 5 seconds.
      Destroy(Thing(Tags::BOMB, FreeCell(plan), 0.7f), 3);
      for (int frame = 0; frame < 5 * fps; ++frame) {
        Frames();
        for (Gait& gait : gaits) gait.Observe();
      }
    }
    for (const Gait& gait : gaits) gait.ExpectSound();
  }

  // Draws until it hits a '.', so the plan needs at least one, and rows no shorter than the first.
  // Cells marked 'P' or 'b' are not drawn, even once they are empty.
  static Vec3 FreeCell(const Plan& plan) {
    while (true) {
      const int row = Random::Range(0, static_cast<int>(plan.size()));
      const int column = Random::Range(0, static_cast<int>(plan[0].size()));
      if (plan[static_cast<size_t>(row)][static_cast<size_t>(column)] == '.')
        return At(row, column);
    }
  }
};

TEST_P(LongWalk, NoWalkerEntersAWallTremblesOrStandsForGood) {
  const Plan plan{"###########",  //
                  "#P....#...#",  //
                  "#.#.#.#.#.#",  //
                  "#.........#",  //
                  "#.#.###...#",  //
                  "#...#.....#",  //
                  "###########"};
  Lay(plan);
  // Two of them begin on one spot.
  Watch(plan, {Gait(Put("flower", 3, 3, 3)), Gait(Put("eater", 3, 3, 3)),
               Gait(Put("chaser", 5, 5, 3)), Gait(Put("runner", 1, 9, 3))});
}

TEST_P(LongWalk, NorDoesTheGolem) {
  const Plan plan{"############",  //
                  "#P..#......#",  //
                  "#.#....#...#",  //
                  "#......b...#",  //
                  "#...#....#.#",  //
                  "#.#....b...#",  //
                  "############"};
  Lay(plan);
  Watch(plan, {Gait(Put("golem", 3, 4, 3))});
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LongWalk, testing::Values(30, 60, 144));

TEST_F(EnemyYard, APatrollerKeepsToTheOpenWaysUntilABombStopsItAndFireEndsIt) {
  Lay({"######", "#...b#", "#.####", "#.####", "######"});
  const Ref<GameObject> patroller = Put("patroller", 1, 1);
  std::set<std::pair<int, int>> visited;
  // The condition is never met, so WaitUntil serves to record the patroller's cell through all 12
  // seconds.
  WaitUntil(12, [&] {
    visited.emplace(CellOf(*patroller).x, CellOf(*patroller).y);
    return false;
  });
  EXPECT_EQ(visited, (decltype(visited){{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}}));

  Destroy(Thing(Tags::BOMB, patroller->Position()), 0.1f);
  Frames(2);
  const Vec3 stopped = patroller->Position();
  // The bomb is gone after 0.1 seconds, so this second shows that the halt outlasts it.
  Wait(1);
  EXPECT_EQ(patroller->Position(), stopped);
  Thing(Tags::FIRE, stopped);
  Frames(2);
  EXPECT_FALSE(patroller);
}

}  // namespace

}  // namespace ember
