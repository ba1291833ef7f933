/*
 * Puts a probe object into a small level and checks what its box and its ray report as blocks are
 * destroyed and objects excluded. The last test leaves the level aside and builds a walker by hand
 * to follow a change of facing from one controller to another. Frames are run after each setup or
 * destruction, before the results are read.
 */
#include "level_play/field/probes.h"

#include "game_state/tags.h"
#include "level_play/player/facing.h"
#include "support/level_test.h"

namespace ember {
namespace {

using Probes = LevelTest;
using Facing = LevelTest;

TEST_F(Probes, ADestroyedBlockStopsCountingAtOnceAndSightSkipsWhatIsExcluded) {
  Play({"#######", "#.3.P.#", "#######"});
  const Vec3 blockPlace = ExtUtils::NavigationGridToPos({1, 2});
  GameObject& eye = CreateObject("eye", ExtUtils::NavigationGridToPos({1, 1}));
  // The box is shifted by the distance to the block, so it touches the block although the eye
  // stands one cell to the left.
  eye.Add<BoxCollider>(Vec2{0.1f}, Vec2{blockPlace - eye.Position()});
  const auto& probe = eye.Add<ObstacleDetector>();
  auto& sight = eye.Add<RayCastObstacleDetector>();
  sight.Direction = ViewDirection::Right;
  Frames(2);
  EXPECT_TRUE(probe.stop);

  Destroy(sight.GetObstacle());
  Frames();
  // This asks through the method, where the check before the destruction read the field.
  EXPECT_FALSE(probe.Stop());
  // With the block gone the ray runs on to the player in column 4, and once the player is
  // excluded, to the wall in column 6.
  EXPECT_EQ(sight.GetObstacle(), LocalCharacter());
  sight.Exclude = {LocalCharacter()};
  EXPECT_EQ(CellOf(sight.GetObstacle()->Position()), NavigationCell(1, 6));
}

TEST_F(Probes, SightSeesATargetOnlyAsTheFirstObstacleOnItsLine) {
  Play({"#######", "#.3.P.#", "#.....#", "#######"});
  GameObject& eye = CreateObject("eye", ExtUtils::NavigationGridToPos({1, 1}));
  auto& sight = eye.Add<RayCastObstacleDetector>();
  sight.Direction = ViewDirection::Right;
  Frames();
  const Ref<GameObject> block = sight.GetObstacle();
  EXPECT_TRUE(sight.Sees(block));
  // The player stands on the same line, but the block comes first and hides him.
  EXPECT_FALSE(sight.Sees(LocalCharacter()));

  Destroy(block);
  Frames();
  EXPECT_FALSE(sight.Sees(block));
  EXPECT_TRUE(sight.Sees(LocalCharacter()));
  sight.Exclude = {LocalCharacter()};
  EXPECT_FALSE(sight.Sees(LocalCharacter()));
  sight.Exclude.clear();
  // Nothing is excluded any more, so the direction alone decides: the player is to the right, not
  // below.
  sight.Direction = ViewDirection::Down;
  EXPECT_FALSE(sight.Sees(LocalCharacter()));
}

TEST_F(Facing, ABoundFacingFollowsEachChangeButNoLookWithoutAView) {
  int changes = 0;
  Ref<RotationController> body;
  Ref<GameObject> gun;
  Use<World>().Populate([&](SceneBuilder& scene) {
    GameObject& object = scene.Add("walker");
    body = object.Add<MirroredRotationController>();
    body->right = object.AddChild("side");
    body->DirectionChanged.Subscribe(object, [&](auto, auto) { ++changes; });
    gun = object.AddChild("gun");
    auto& bind = object.Add<BindRotation>();
    bind.source = body;
    bind.dest = gun->Add<AngleRotationController>();
  });
  Frames();
  for (const auto look : {ViewDirection::Left, ViewDirection::Left, ViewDirection::Up})
    body->LookAt(look);
  // Three looks make one change: the second Left repeats the first, and Up has no view on this
  // body, so it leaves the direction at Left.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(body->CurrentDirection(), ViewDirection::Left);
  EXPECT_TRUE(body->right->ActiveSelf());
  // The gun got its angle through the binding alone, as nothing here turns it directly: Left is
  // half a turn.
  EXPECT_EQ(gun->Rotation(), 180);
}

}  // namespace
}  // namespace ember
