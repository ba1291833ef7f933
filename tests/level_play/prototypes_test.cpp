/*
 * Tests early gameplay components in scenes built by hand, along with the grid helpers. Most scene
 * tests make tagged bodies with small box colliders, let frames or seconds pass, and then look at
 * what was moved, spawned or destroyed. Fire is recognised by its tag, and its pieces are told
 * apart by the name of the template that made them. The helpers for matrices are checked on plain
 * values, and the bomb masks at the end need a real level with walls.
 */
#include "game_state/tags.h"
#include "level_play/prototypes/bonus_hint.h"
#include "level_play/prototypes/free_movers.h"
#include "level_play/prototypes/grid_utils.h"
#include "level_play/prototypes/probe_bomb.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "support/engine_test.h"
#include "support/level_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr float kCell = 1;

// Small scenes of objects made by hand.
class Prototypes : public EngineTest {
 protected:
  // The name and the tag are the same text. Bodies are triggers unless told otherwise; walls and
  // blocks in these tests pass false to be solid.
  static GameObject& Body(std::string_view tag, Vec2 at, bool trigger = true) {
    GameObject& object = CreateObject(std::string(tag), {at, 0});
    object.SetTag(tag);
    object.Add<BoxCollider>(Vec2{0.5f}).isTrigger = trigger;
    return object;
  }

  // A template that makes a piece of fire of that name.
  static Template Piece(std::string name) {
    return {name, [](GameObject& object) { object.SetTag(Tags::FIRE); }};
  }

  // The pieces of fire in the scene, by name and place.
  static std::vector<std::pair<std::string, Vec2>> Fire() {
    std::vector<std::pair<std::string, Vec2>> pieces;
    for (const Ref<GameObject>& piece : FindAllWithTag(Tags::FIRE)) {
      // Positions are rounded to whole cells so that they can be compared exactly with the
      // expected places.
      pieces.emplace_back(piece->Name(),
                          Vec2{RoundToInt(piece->Position().x), RoundToInt(piece->Position().y)});
    }
    return pieces;
  }

  // The stick stays where it was put until the next call, so frames run later still see it.
  void Stick(Vec2 stick) {
    Use<Input>().SetStick(stick);
    Frames();
  }
};

TEST_F(Prototypes, TheFreeBodyMovesOnlyAlongAnAxisThatIsStrictlyTheLarger) {
  struct Case {
    Vec2 stick;
    Vec2 moved;  // In steps.
    // An index into the controller's sprites, or -1 when no sprite may be set.
    int shown;
  };
  using C = character_controller;
  // The expected move is a full step of 1 however far the stick is pushed: 0.9 against 0.7 moves
  // by 1, not 0.9. An equal push up and right does nothing, while 0.9 right and 0.9 down moves
  // along both axes at once and shows the picture for down.
  const Case cases[]{{{0.7f, 0.7f}, {0, 0}, -1},          {{0.9f, 0.7f}, {1, 0}, C::kRight},
                     {{-0.9f, -0.7f}, {-1, 0}, C::kLeft}, {{0.7f, 0.9f}, {0, 1}, C::kUp},
                     {{0.9f, -0.9f}, {1, -1}, C::kDown},  {{0.5f, -0.5f}, {0, 0}, -1}};
  GameObject& body = CreateObject("body");
  auto& controller = body.Add<character_controller>();
  auto& picture = body.Add<SpriteRenderer>();
  controller.speed = 6;
  // Each sprite gets its own name, so the comparison below can tell which of the four was chosen.
  for (int i = 0; i < 4; ++i) controller.sprites[i] = Sprite("facing" + std::to_string(i));
  Frames();
  for (const auto& [stick, moved, shown] : cases) {
    // Cleared for each case, or a picture left by the case before could pass for a new one.
    picture.sprite = {};
    const Vec3 before = body.Position();
    Stick(stick);
    // For {1, 0} this is 6 * kStep along x and nothing along y.
    const Vec2 step = moved * controller.speed * Time::kStep;
    EXPECT_NEAR(body.Position().x - before.x, step.x, 1e-4f) << stick.x << ", " << stick.y;
    EXPECT_NEAR(body.Position().y - before.y, step.y, 1e-4f) << stick.x << ", " << stick.y;
    EXPECT_EQ(picture.sprite, shown < 0 ? Sprite{} : controller.sprites[shown]);
  }
}

TEST_F(Prototypes, TheTestBodyKeepsItsLastVelocityWhenTheStickIsLetGo) {
  GameObject& body = CreateObject("body");
  auto& rigidBody = body.Add<RigidBody>();
  auto& test = body.Add<player_test>();
  test.speed = 120;
  Stick({0.5f, 0.1f});
  // The velocity already includes the frame time, which is why the speed is as large as 120.
  const Vec2 moving = Vec2{0.5f, 0.1f} * test.speed * Time::Delta();
  EXPECT_NEAR(rigidBody.velocity.x, moving.x, 1e-4f);
  EXPECT_NEAR(rigidBody.velocity.y, moving.y, 1e-4f);
  // A push of 0.1 is too small to set a new velocity, so the old one stays, yet the controller
  // still records the input in h. The body therefore goes on moving in the frames that follow.
  Stick({0.1f, -0.1f});
  EXPECT_NEAR(rigidBody.velocity.x, moving.x, 1e-4f);
  EXPECT_FLOAT_EQ(test.h, 0.1f);
  const float x = body.Position().x;
  Frames(6);
  EXPECT_GT(body.Position().x, x);
}

TEST_F(Prototypes, AWallSwallowsFireAndLetsEverythingElseIn) {
  Body(Tags::LET, {0, 0}, false).Add<let>();
  const Ref<GameObject> flame = Body(Tags::FIRE, {0.1f, 0});
  const Ref<GameObject> enemy = Body(Tags::ENEMY, {-0.1f, 0});
  Frames(2);
  // A Ref turns false once its object is destroyed, so these two lines tell who survived the wall.
  EXPECT_FALSE(flame);
  EXPECT_TRUE(enemy);
}

// A probe bomb at the origin with its probes a cell and two cells away, fire pieces by name.
class ProbeBombs : public Prototypes {
 protected:
  ProbeBombs() {
    const Vec2 directions[]{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};  // Up, down, left, right.
    GameObject& object = Body(Tags::BOMB, {0, 0});
    bomb = object.Add<Bomb>();
    // Pointers to the bomb's numbered fields let the loops below fill them by index.
    Ref<point_bomb>* probes[]{&bomb->bomb_0, &bomb->bomb_1, &bomb->bomb_2, &bomb->bomb_3,
                              &bomb->bomb_4, &bomb->bomb_5, &bomb->bomb_6, &bomb->bomb_7};
    Template* pieces[]{&bomb->fire_0, &bomb->fire_1, &bomb->fire_2, &bomb->fire_3, &bomb->fire_4,
                       &bomb->fire_5, &bomb->fire_6, &bomb->fire_7, &bomb->fire_8};
    for (int k = 0; k < 8; ++k) {
      GameObject& probe = object.AddChild("probe");
      // The remainder picks the direction and the quotient the distance: k = 1 is one cell down, k
      // = 5 is two cells down. Probe k + 4 thus lies behind probe k on the same arm.
      probe.SetLocalPosition({directions[k % 4] * kCell * static_cast<float>(1 + k / 4), 0});
      probe.Add<BoxCollider>(Vec2{0.5f});
      *probes[k] = probe.Add<point_bomb>();
    }
    // Pieces 0 to 3 belong to the near cells, 4 to 7 to the far ones and 8 to the bomb's own cell,
    // in the same order as the probes.
    for (int k = 0; k < 9; ++k) *pieces[k] = Piece((k < 4 ? "inner" : k < 8 ? "end" : "centre"));
  }

  Ref<Bomb> bomb;
};

TEST_F(ProbeBombs, StopAtWallsAndEndOnBlocks) {
  Body(Tags::LET, {1, 0}, false);                 // Right: a wall, with open ground beyond.
  Body(Tags::BLOCK_DESTRUCTABLE, {0, 1}, false);  // Up: a block.
  // Looking at 2.9 and again at 3.1 seconds brackets the fuse: no fire before, all of it after.
  Wait(2.9f);
  EXPECT_THAT(Fire(), IsEmpty());
  Wait(0.2f);
  EXPECT_FALSE(bomb);
  // The wall on the right stops both cells of its arm, even the open one beyond. The block above
  // gets an end piece in the near cell and nothing behind it. The two free arms have an inner
  // piece and an end piece each, which makes 1 + 1 + 2 + 2 = 6.
  EXPECT_THAT(Fire(), UnorderedElementsAre(Pair("centre", Vec2{0, 0}), Pair("end", Vec2{0, 1}),
                                           Pair("inner", Vec2{0, -1}), Pair("end", Vec2{0, -2}),
                                           Pair("inner", Vec2{-1, 0}), Pair("end", Vec2{-2, 0})));
}

TEST_F(ProbeBombs, FireSetsThemOffAtOnceAndNoPlayerIsNeeded) {
  Frames(2);
  Body(Tags::FIRE, {0.1f, 0});
  Frames(2);
  EXPECT_FALSE(bomb);
  // The flame that set the bomb off still carries the fire tag and counts too: one flame, one
  // centre and two pieces on each of four arms make 10.
  EXPECT_EQ(Fire().size(), 1 + 1 + 8);
}

TEST_F(Prototypes, EarlyFireSpreadsToItsFourNeighboursAndDiesDown) {
  Template spread("spread", [](GameObject& object) { object.Add<fire_line>(); });
  GameObject& centre = CreateObject("centre", {2, 3, 0});
  auto& first = centre.Add<fire>();
  first.fire_1 = first.fire_2 = first.fire_3 = first.fire_4 = spread;
  Frames();
  std::vector<Vec2> places;
  for (const auto& line : FindAllOfType<fire_line>()) places.emplace_back(line->Position());
  const float d = fire::kSpacing;
  // ElementsAre also fixes the order of spawning: right, left, up, down.
  EXPECT_THAT(places, ElementsAre(Vec2{2 + d, 3}, Vec2{2 - d, 3}, Vec2{2, 3 + d}, Vec2{2, 3 - d}));
  Wait(1.05f);
  EXPECT_THAT(FindAllOfType<fire_line>(), IsEmpty());
  EXPECT_THAT(FindAllOfType<fire>(), IsEmpty());
}

TEST_F(Prototypes, TheHintOfTheBonusUnderThePointerShowsOnceForItsInterval) {
  // The pointer is given in screen coordinates, so a camera must exist before WorldToScreen is
  // called below.
  CreateObject("camera").Add<Camera>();
  GameObject& bonus = Body(Tags::BONUS, {1, 1});
  bonus.Add<BonusInfo>().InfoOnj = {"hint", [](GameObject& object) { object.SetTag("hint"); }};
  auto& shower = CreateObject("shower").Add<BonusShowInfo>();
  Frames();
  EXPECT_THAT(FindAllWithTag("hint"), IsEmpty());
  Use<Input>().Push(PointerEvent{PointerEvent::Phase::Move, Camera::WorldToScreen({1, 1, 0})});
  Frames(2);
  EXPECT_TRUE(shower._showing);
  // Two frames have passed with the pointer on the bonus, and still there is one hint, not one per
  // frame.
  ASSERT_EQ(FindAllWithTag("hint").size(), 1);
  const Ref<GameObject> first = FindWithTag("hint");
  Wait(1.9f);
  EXPECT_EQ(FindAllWithTag("hint").size(), 1);
  Wait(0.2f);
  // The first hint has gone by about 2.1 seconds. The count below is 1 again because a new hint
  // took its place, which the Ref to the first one proves.
  EXPECT_FALSE(first);
  EXPECT_EQ(FindAllWithTag("hint").size(), 1) << "the next, while the pointer stays";
}

TEST(GridUtilities, SetSafeWritesOnlyInsideTheGrid) {
  const Matrix<int> grid{{1, 2, 3}, {4, 5, 6}};
  // The grid has rows 0 to 1 and columns 0 to 2, so {2, 0} and {0, 3} are the first indices past
  // each end.
  const std::pair<int, int> outside[]{{-1, 0}, {0, -1}, {2, 0}, {0, 3}, {9, 9}};
  for (const auto& [i, j] : outside) {
    Matrix<int> copy = grid;
    EXPECT_EQ(MatrixUtils::SetSafe(copy, i, j, 7), grid) << i << ", " << j;
  }
  Matrix<int> copy = grid;
  EXPECT_EQ(MatrixUtils::SetSafe(copy, 1, 2, 7), (Matrix<int>{{1, 2, 3}, {4, 5, 7}}));
}

TEST(GridUtilities, MapZipMaskAndFoldVisitRowByRow) {
  const Matrix<int> grid{{1, 2, 3}, {4, 5, 6}};
  const Matrix<bool> mask{{true, false, true}, {false, true, false}};
  using namespace MatrixUtils;
  // The value's tens and the added indices show that each cell gets its own row and column: 6 at
  // row 1, column 2 becomes 60 + 1 + 2 = 63.
  EXPECT_EQ(Map<int>(grid, [](int v, int i, int j) { return v * 10 + i + j; }),
            (Matrix<int>{{10, 21, 32}, {41, 52, 63}}));
  EXPECT_EQ(ApplyMask(grid, mask), (Matrix<int>{{1, 0, 3}, {0, 5, 0}}));
  EXPECT_EQ(Or(mask, Not(mask)), (Matrix<bool>(2, std::vector<bool>(3, true))));
  // Joining digits depends on their order, which a sum would not show.
  const auto order = Aggregate(grid, std::string(), [](int v, int, int, std::string acc) {
    return acc + std::to_string(v);
  });
  EXPECT_EQ(order, "123456");
  // Grids of other shapes meet only where both have cells.
  const Matrix<int> narrow{{1}, {1}, {1}};
  // A grid of 2 by 3 and one of 3 by 1 share 2 rows and 1 column: 1 + 1 = 2 and 4 + 1 = 5.
  EXPECT_EQ(Zip<int>(grid, narrow, std::plus<>()), (Matrix<int>{{2}, {5}}));
}

using BombMasks = LevelTest;

TEST_F(BombMasks, MarkTheCellsThatABombsFireWillCover) {
  Play({"#####", "#P..#", "#.#.#", "#####"});
  BombExplosion& bomb = PutBomb({1, 2}, 1, 5);
  // Set back by two seconds, so the time since the bomb was placed is known in the check of times
  // below.
  bomb.InstTime = Time::Now() - 2;
  const Matrix<bool> mask = NavUtils::GetBombMask(bomb, 4, 5);
  Matrix<bool> expected(4, std::vector<bool>(5));
  // The cells above and below the bomb are walls, so the fire covers just the bomb's cell and its
  // two neighbours in row 1.
  for (const auto& [row, column] : {std::pair{1, 1}, {1, 2}, {1, 3}}) expected[row][column] = true;
  EXPECT_EQ(mask, expected);

  // -1 marks a cell that was not written, as the times put in below are positive.
  Matrix<float> times(4, std::vector<float>(5, -1));
  NavUtils::GetBombMaskWithTimeInPlace(times, bomb,
                                       [](float since, int row, int) { return since + row; });
  // About 2 seconds since placing plus row 1 gives 3. The tolerance allows for time that passes
  // while the test runs.
  EXPECT_NEAR(times[1][3], 3, 0.05f);
  EXPECT_EQ(times[2][2], -1);
}

}  // namespace
}  // namespace ember
