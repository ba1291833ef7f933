/*
 * Drives an Animator by its parameters through a small hand-made set of clips, then loads every
 * figure among the assets. The set shows that a trigger, an integer and the end of a clip each
 * change state, and that a clip's track moves the drawn pose while the object's own position stays
 * put.
 */
#include "platform/animation/figure.h"
#include "platform/storage/assets.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Animation = EngineTest;
using Check = Transition::Condition::Test;

// Holds a reference, so the counter must outlive the animator that owns this behaviour.
struct CountExits : StateBehaviour {
  explicit CountExits(int& exits) : exits(exits) {}
  void OnStateExit(Animator&) override { ++exits; }
  int& exits;
};

TEST_F(Animation, TheStateMachineFollowsItsParametersAndClipsMoveOnlyThePicture) {
  const Track hop{
      0, Track::Property::Y, {{0, 0}, {.time = 1, .number = -100, .ease = Track::Ease::Linear}}};
  // Transitions name clips by index: idle or hop goes to dead when State is 2, idle goes to hop on
  // the trigger, and hop falls back to idle without a condition.
  const auto set = std::make_shared<AnimationSet>(
      AnimationSet{.targets = {"body"},
                   .clips = {{"idle", 1, true}, {"hop", 1, false, {hop}, {"dust"}}, {"dead"}},
                   .transitions = {{{0, 1}, 2, {{"State", Check::Equal, 2}}},
                                   {{0}, 1, {{"Hop", Check::Trigger}}},
                                   {{1}, 0, {}, true}},
                   .start = "idle"});
  GameObject& object = CreateObject("figure");
  GameObject& body = object.AddChild("body");
  GameObject& dust = object.AddChild("dust");
  auto& animator = object.Add<Animator>(set);
  int hops = 0;
  animator.AddBehaviour("hop", std::make_unique<CountExits>(hops));

  animator.SetTrigger("Hop");
  Frames(31);
  PlacementOf(body);
  // The track runs linearly from 0 to -100 in one second, so -50 is its middle.
  EXPECT_NEAR(body.pose.offset.y, -50, 0.1f);
  EXPECT_EQ(body.Position(), Vec3{0});
  Wait(2);
  EXPECT_EQ(animator.CurrentClip(), "idle");
  EXPECT_EQ(hops, 1);
  EXPECT_FALSE(dust.ActiveSelf());
  animator.SetInteger("State", 2);
  Frames();
  EXPECT_EQ(animator.CurrentClip(), "dead");
}

TEST_F(Animation, EveryFigureLoadsAndFindsItsDrawings) {
  for (const std::string& name : Assets::List("animation", ".json")) {
    EXPECT_NO_THROW(AddFigure(CreateObject(name), name)) << name;
  }
  for (const Sprite& sprite : Sprite::AllNamed()) EXPECT_TRUE(sprite.Exists()) << sprite.Name();
}

}  // namespace
}  // namespace ember
