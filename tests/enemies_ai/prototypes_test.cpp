/*
 * Checks small enemy and bomb behaviours on bare objects: each test places tagged boxes, steps
 * frames and reads the public fields of the component. EarlyEnemies makes the solid bodies and the
 * triggers, and GrowingBomb adds a bomb with one arm. Contacts reach the components only as frames
 * run, so a frame or more passes between a change to the scene and the check of its effect.
 */
#include "enemies_ai/prototypes/early_enemies.h"
#include "enemies_ai/prototypes/growing_bomb.h"
#include "game_state/saved/scrambled_prefs.h"
#include "game_state/tags.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::IsEmpty;

// Small scenes of objects made by hand, with the saved state up.
class EarlyEnemies : public GameTest {
 protected:
  static GameObject& Body(std::string_view tag, Vec2 at, Vec2 size = Vec2{0.5f}) {
    GameObject& object = CreateObject(std::string(tag), {at, 0});
    object.SetTag(tag);
    object.Add<BoxCollider>(size).isTrigger = false;
    return object;
  }

  static GameObject& Trigger(Vec2 at, Vec2 size = Vec2{0.5f}) {
    GameObject& object = CreateObject("trigger", {at, 0});
    object.Add<BoxCollider>(size);
    return object;
  }

  static std::vector<float> PiecesAlongX(std::string_view tag) {
    std::vector<float> xs;
    for (const Ref<GameObject>& piece : FindAllWithTag(tag)) xs.push_back(piece->Position().x);
    // Sorted, so that the checks don't depend on the order in which the pieces are found.
    std::ranges::sort(xs);
    return xs;
  }
};

TEST_F(EarlyEnemies, ATestBulletSavesWhatItHitAndGoes) {
  const std::pair<std::string_view, std::optional<int>> cases[]{
      {Tags::CHARACTER, 1}, {Tags::LET, 0}, {Tags::BLOCK_DESTRUCTABLE, 0}, {Tags::ENEMY, {}}};
  for (const auto& [tag, saved] : cases) {
    // No case saves a 7, so a 7 that is still there after the flight shows that the bullet wrote
    // nothing, as with an enemy.
    ScrambledPrefs::SetInt(kShootEnemyKey, 7);
    const Ref<GameObject> target = Body(tag, {3, 5});
    GameObject& object = Trigger({0, 5}, Vec2{0.2f});
    object.SetRotation(90);
    test_bulet& bullet = object.Add<test_bulet>();
    bullet.dir = {0, -1};  // Its own down is the world's right, turned a quarter.
    bullet.speed = 6;
    const Ref<test_bulet> flying = bullet;
    // At speed 6 the bullet could cover 6 units in this second, and the target's near side is 2.75
    // away, so a bullet that still flies has passed through it.
    Wait(1);
    EXPECT_EQ(ScrambledPrefs::GetInt(kShootEnemyKey), saved.value_or(7)) << tag;
    EXPECT_EQ(!flying, saved.has_value()) << tag;
    Destroy(target);
    if (flying) Destroy(flying->Object());
    Frames();
  }
}

TEST_F(EarlyEnemies, ARunnerTriggerAttacksOnlyWithNothingInTheWay) {
  auto& trigger = Trigger({0, 0}, Vec2{3}).Add<runner_trigger>();
  const Ref<GameObject> player = Body(Tags::CHARACTER, {1, 0});
  // The box reaches 1.5 to each side, so it holds both bodies. The wall stands on the far side
  // from the player: being inside the box is enough to hold off the attack.
  const Ref<GameObject> wall = Body(Tags::LET, {-1, 0});
  Frames(2);
  EXPECT_FALSE(trigger.attack_character);
  // Moved away: a collider that is destroyed raises no exit.
  wall->SetPosition({-9, 0, 0});
  Frames(2);
  trigger.attack();
  EXPECT_TRUE(trigger.attack_character);
  player->SetPosition({9, 0, 0});
  Frames(2);
  EXPECT_FALSE(trigger.attack_character);
  EXPECT_EQ(trigger.character_collision, 0);
}

TEST_F(EarlyEnemies, AGrowingBoxHoldsAtTheFirstWall) {
  auto& box = Trigger({0, 0}, Vec2{0.1f}).Add<st>();
  box.size_x = box.size_y = 0.1f;
  box.i_x = 0.2f;
  box.j_x = 0.1f;
  Body(Tags::LET, {2, 0});
  Frames(30);
  EXPECT_TRUE(box.yes);
  // The sum is the box's right edge. The wall is half a unit wide around 2, so its near side is at
  // 1.75.
  EXPECT_NEAR(box.offset_x + box.size_x / 2, 1.75f, 0.3f);
  const float held = box.size_x;
  Frames(5);
  EXPECT_EQ(box.size_x, held);
}

TEST_F(EarlyEnemies, ARunnerBoxTouchingTwoBlocksShrinksAStepAtATimeToOne) {
  GameObject& object = Trigger({0, 0}, Vec2{4, 1});
  object.Get<BoxCollider>()->SetOffset({2, 0});
  auto& runner = object.Add<box_coll_runner>();
  runner.x = 4;
  // The box spans 0 to 4 and meets both blocks. Cut to 0 to 2, it still meets this one, which
  // begins at 1.75, but not the next, which begins at 2.75; hence the final width of 2.
  Body(Tags::BLOCK_DESTRUCTABLE, {2, 0});
  Body(Tags::BLOCK_DESTRUCTABLE, {3, 0});
  Body(Tags::CHARACTER, {1, 0});
  Frames();
  std::vector<float> sizes;
  for (int step = 0; step < 4; ++step) {
    Frames();
    sizes.push_back(runner.x);
  }
  EXPECT_EQ(runner.collision_box, 1);
  EXPECT_EQ(sizes.back(), 2) << testing::PrintToString(sizes);
  EXPECT_TRUE(runner.attack_char) << "the player stands before the block";
}

TEST_F(EarlyEnemies, AGolemProbeIsStoppedWhileAnythingStandsOnIt) {
  auto& probe = Trigger({0, 0}).Add<point_trigger_golem>();
  const Ref<GameObject> enemy = Body(Tags::ENEMY, {0, 0});
  const Ref<GameObject> block = Body(Tags::BLOCK_DESTRUCTABLE, {0, 0});
  Frames(2);
  EXPECT_TRUE(probe.stop);
  EXPECT_EQ(probe.colissionCount, 2);
  block->SetPosition({-5, 0, 0});
  enemy->SetPosition({5, 0, 0});
  Frames(2);
  EXPECT_FALSE(probe.stop);
  // Unlike stop, which falls once the count of bodies is down, this flag stays set after the block
  // has left.
  EXPECT_TRUE(probe.block_dest);
}

TEST_F(EarlyEnemies, TheWalkerGoesToItsPointFlatOnTheGround) {
  auto& walker = CreateObject("walker", {0, 1, 4}).Add<move>();
  walker.speed = 3;
  Frames(60);
  EXPECT_NEAR(walker.Position().x, 3, 0.01f);
  EXPECT_EQ(walker.Position().z, 0);
  // It covered 3 units in the first second, so five more would take it to 18 if it did not halt at
  // its point, x = 10.
  Wait(5);
  EXPECT_EQ(walker.Position(), Vec3(10, 1, 0));
}

TEST_F(EarlyEnemies, ActionsReachEveryListenerWithTheirName) {
  auto& manager = CreateObject("events").Add<ActionEventManager>();
  manager.PerformAction("nobody listens");
  std::vector<std::string> heard;
  manager.ActionPerformed.Subscribe(manager, [&](ActionEventManager& sender, const auto& args) {
    EXPECT_EQ(&sender, &manager);
    heard.push_back(args.ActionName);
  });
  manager.PerformAction("jump");
  EXPECT_EQ(heard, std::vector<std::string>{"jump"});
}

// One arm of the growing bomb, reaching right from a bomb at the origin.
class GrowingBomb : public EarlyEnemies {
 protected:
  // Links the arm both to the bomb object and to the inst_boom on it. The three fire templates do
  // nothing but set a tag, by which PiecesAlongX finds what was laid.
  GrowingBomb() {
    GameObject& bombObject = CreateObject("bomb");
    centre = bombObject.Add<inst_boom>();
    GameObject& object = CreateObject("arm", {boxColl_bomb::kFirstPiece, 0, 0});
    object.Add<BoxCollider>(Vec2{0.1f});
    arm = object.Add<boxColl_bomb>();
    arm->dir = boxColl_bomb::kRight;
    arm->i_x = 0.2f;
    arm->j_x = 0.1f;
    arm->size_y = 0.5f;
    arm->bomb = bombObject;
    arm->boom_scripts = centre;
    arm->fire1 = {"inner", [](GameObject& piece) { piece.SetTag("inner"); }};
    arm->fire2 = {"end", [](GameObject& piece) { piece.SetTag("end"); }};
    arm->centr_fire = {"centre", [](GameObject& piece) { piece.SetTag("centre"); }};
  }

  Ref<inst_boom> centre;
  Ref<boxColl_bomb> arm;
};

TEST_F(GrowingBomb, GrowsToItsFireLengthAndLaysFireAfterTwoSecondsWithoutAPlayer) {
  centre->size_boom = 2;
  Frames(40);
  EXPECT_TRUE(arm->yes);
  // The tolerance is just over one j_x step of 0.1, as the arm moves in steps and may halt one off
  // the 1.8.
  EXPECT_NEAR(arm->offset_x, 0.9f * 2, 0.11f);
  EXPECT_THAT(PiecesAlongX("inner"), IsEmpty());
  // 40 frames are two thirds of a second, so this wait brings the total to about 2.2 seconds, just
  // past the two that the fire needs.
  Wait(1.5f);
  const float d = boxColl_bomb::kPieceSpacing;
  EXPECT_THAT(PiecesAlongX("centre"), testing::ElementsAre(testing::FloatNear(0, 1e-4f)));
  EXPECT_THAT(PiecesAlongX("inner"), testing::ElementsAre(testing::FloatNear(d, 1e-4f)));
  EXPECT_THAT(PiecesAlongX("end"), testing::ElementsAre(testing::FloatNear(2 * d, 1e-4f)));
  EXPECT_FALSE(arm->bomb);
  EXPECT_TRUE(arm->fireCreated);
}

TEST_F(GrowingBomb, ABlockDrawsTheBoxOnToItAndStopsIt) {
  // By the rule of the test above, a length of 3 would carry the offset to 2.7, so a stop near 1.4
  // is the block's doing.
  centre->size_boom = 3;
  Body(Tags::BLOCK_DESTRUCTABLE, {1.6f, 0});
  Frames(20);
  EXPECT_TRUE(arm->yes);
  // Its edge met the block at an offset of 0.5, and the block drew it on by 0.9.
  EXPECT_NEAR(arm->offset_x, 0.5f + boxColl_bomb::kBlockStep, 0.01f);
}

}  // namespace
}  // namespace ember
