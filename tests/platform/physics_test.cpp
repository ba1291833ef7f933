#include "platform/physics/physics.h"

#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Triggers : public EngineTest {
 protected:
  static BoxCollider& Block(std::string name, Vec2 position, bool trigger = false) {
    auto& collider = CreateObject(std::move(name), {position, 0}).Add<BoxCollider>(Vec2{1});
    collider.isTrigger = trigger;
    return collider;
  }

  void Listen(Component& collider) {
    collider.Object().Add<Probe>([this](const std::string& call) {
      if (call.starts_with('e')) contacts.push_back(call);
    });
  }

  std::vector<std::string> Step() {
    Frames();
    return std::exchange(contacts, {});
  }

  std::vector<std::string> contacts;
};

TEST_F(Triggers, OverlapAtCreationEntersDisablingExitsAndDestructionIsSilent) {
  auto& first = Block("first", {0.5f, 0});
  auto& second = Block("second", {0, 0.5f});
  Block("edge to edge", {1, 0});
  Listen(Block("probe", {0, 0}, true));
  EXPECT_THAT(Step(), ElementsAre("enter first", "enter second"));
  EXPECT_THAT(Step(), IsEmpty());
  first.SetEnabled(false);
  Destroy(second.Object());
  EXPECT_THAT(Step(), ElementsAre("exit first"));
  first.SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("enter first"));
}

TEST_F(Triggers, SolidsIgnoreEachOtherAndSoDoTheCollidersOfOneBody) {
  Listen(Block("wall", {9, 9}));
  Block("other wall", {9, 9});
  GameObject& body = Block("body", {0, 0}, true).Object();
  body.SetLocalScale(0.5f);
  GameObject& probe = body.AddChild("probe");
  probe.SetLocalPosition({0.5f, 0, 0});
  Listen(probe.Add<CircleCollider>(0.5f));
  Block("ahead", {1.1f, 0});
  EXPECT_THAT(Step(), IsEmpty());
  body.SetPosition({0.2f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("enter ahead"));
  body.SetPosition(Vec3{std::nanf("")});
  EXPECT_THAT(Step(), ElementsAre("exit ahead"));
}

TEST_F(Triggers, QueriesSeeAMoveAtOnceAndAnswerInAFixedOrder) {
  auto& far = Block("far", {5, 7});
  Block("behind", {-3, 0});
  CreateObject("near", {2, 0.2f, 0}).Add<CircleCollider>(0.3f);
  Block("around", {0, 0});
  Frames();
  far.SetPosition({5, 0, 0});

  std::vector<std::string> names;
  for (const RayHit& hit : Physics::Raycast({0, 0}, {1, 0}))
    names.push_back(hit.collider->Object().Name());
  for (const auto& found : Physics::OverlapBox({3.5f, 0}, {3, 1}))
    names.push_back(found->Object().Name());
  EXPECT_THAT(names, ElementsAre("around", "near", "far", "far", "near"));
}

}  // namespace
}  // namespace ember
