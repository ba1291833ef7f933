/*
 * Checks trigger contacts and the ray and area queries of the physics. The fixture makes boxes of
 * side 1, records the enter and exit calls that a listening object gets, and hands them over frame
 * by frame. Small scenes with known positions fix the edge cases. Two larger tests fill a field at
 * random and compare the answers with a plain search over everything, which must agree in content
 * and in order.
 */
#include "platform/physics/physics.h"

#include <random>
#include <set>

#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A miss becomes a name as well, so hits and misses compare in one expectation and a failure
// prints readably.
std::string NameOf(const std::optional<RayHit>& hit) {
  return hit ? hit->collider->Object().Name() : "none";
}

class Triggers : public EngineTest {
 protected:
  // The box is centred on the position and reaches 0.5 to each side. The reference is to a
  // component of the new object, so it may not be used once that object is destroyed.
  static BoxCollider& Block(std::string name, Vec2 position, bool trigger = false) {
    auto& collider = CreateObject(std::move(name), {position, 0}).Add<BoxCollider>(Vec2{1});
    collider.isTrigger = trigger;
    return collider;
  }

  void Listen(Component& collider) {
    collider.Object().Add<Probe>([this](const std::string& call) {
      // Keeps "enter ..." and "exit ..." and drops the probe's other calls, such as "update" and
      // "step".
      if (call.starts_with('e')) contacts.push_back(call);
    });
  }

  std::vector<std::string> Step() {
    Frames();
    // Empties the list as it returns it, so each Step shows only what happened since the last one.
    return std::exchange(contacts, {});
  }

  std::vector<std::string> contacts;
};

TEST_F(Triggers, OverlapAtCreationEntersDisablingExitsAndDestructionIsSilent) {
  auto& first = Block("first", {0.5f, 0});
  auto& second = Block("second", {0, 0.5f});
  // The probe ends at x = 0.5, where this box begins. Touching without overlap is no contact, so
  // it is missing from the expected calls.
  Block("edge to edge", {1, 0});
  Listen(Block("probe", {0, 0}, true));
  EXPECT_THAT(Step(), ElementsAre("enter first", "enter second"));
  EXPECT_THAT(Step(), IsEmpty());
  first.SetEnabled(false);
  // Both contacts end in the same frame, but only the disabled collider is reported; the destroyed
  // one leaves without a call.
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
  // This child's circle overlaps the body's own box throughout, and still no contact between the
  // two is reported.
  GameObject& probe = body.AddChild("probe");
  probe.SetLocalPosition({0.5f, 0, 0});
  Listen(probe.Add<CircleCollider>(0.5f));
  Block("ahead", {1.1f, 0});
  EXPECT_THAT(Step(), IsEmpty());
  body.SetPosition({0.2f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("enter ahead"));
  // A position that is not a number overlaps nothing, so the open contact has to end with an exit
  // and not linger.
  body.SetPosition(Vec3{std::nanf("")});
  EXPECT_THAT(Step(), ElementsAre("exit ahead"));
}

TEST_F(Triggers, QueriesSeeAMoveAtOnceAndAnswerInAFixedOrder) {
  auto& far = Block("far", {5, 7});
  Block("behind", {-3, 0});
  CreateObject("near", {2, 0.2f, 0}).Add<CircleCollider>(0.3f);
  Block("around", {0, 0});
  Frames();
  // No frame runs between this move and the queries, so they must not answer from places noted at
  // the last frame.
  far.SetPosition({5, 0, 0});

  std::vector<std::string> names;
  for (const RayHit& hit : Physics::Raycast({0, 0}, {1, 0}))
    names.push_back(hit.collider->Object().Name());
  // The area spans x from 2 to 5. A ray lists its hits by distance, while an area lists them by
  // age, so "far", created first, comes before "near" here.
  for (const auto& found : Physics::OverlapBox({3.5f, 0}, {3, 1}))
    names.push_back(found->Object().Name());
  EXPECT_THAT(names, ElementsAre("around", "near", "far", "far", "near"));
}

// The first wanted hit must be the one that the whole list gives, though the ray stops early.
TEST_F(Triggers, AFirstHitIsTheNearestWantedOneAndTiesGoToTheOlder) {
  // The ray starts inside "around" and enters the others at x = 1.5, about 2.78, 4.5 for both
  // twins, and 7.5. "aside" begins at y = 2.5 and is missed.
  Block("around", {0, 0}, true);
  Block("sensor", {2, 0}, true);
  CreateObject("disc", {3, 0.2f, 0}).Add<CircleCollider>(0.3f);
  Block("older twin", {5, 0});
  Block("younger twin", {5, 0});
  Block("wall", {8, 0});
  Block("aside", {8, 3});
  Frames();

  const struct {
    std::set<std::string> wanted;
    std::string first;
  } cases[] = {
      {{"around", "wall"}, "around"},
      {{"sensor", "wall"}, "sensor"},
      {{"disc", "wall"}, "disc"},
      {{"younger twin", "older twin"}, "older twin"},
      {{"younger twin", "wall"}, "younger twin"},
      {{"wall"}, "wall"},
      {{"aside"}, "none"},
      {{}, "none"},
  };
  for (const auto& [wanted, first] : cases) {
    const auto accepts = [&](Collider& collider) {
      return wanted.contains(collider.Object().Name());
    };
    EXPECT_EQ(NameOf(Physics::RaycastFirst({0, 0}, {1, 0}, accepts)), first);
  }
  // The wall ends at x = 8.5, so everything lies behind this ray.
  EXPECT_EQ(NameOf(Physics::RaycastFirst({9, 0}, {1, 0}, [](auto&) { return true; })), "none");
  // A ray without a direction still meets what holds its origin; both twins do, and the older
  // wins.
  EXPECT_EQ(NameOf(Physics::RaycastFirst({5, 0}, {0, 0}, [](auto&) { return true; })),
            "older twin");
  EXPECT_EQ(NameOf(Physics::RaycastFirst(Vec2{std::nanf("")}, {1, 0}, [](auto&) { return true; })),
            "none");
}

// Many rays over a crowded field, some of its colliders moved, against the whole list.
TEST_F(Triggers, AFirstHitAgreesWithTheWholeListOnACrowdedField) {
  // A fixed seed gives the same field on each run, so a failure can be repeated.
  std::mt19937 random(7);
  // Whole numbers put colliders and rays on the same lines, and often several colliders in one
  // place, which makes ties in distance common.
  const auto cell = [&] {
    return static_cast<float>(std::uniform_int_distribution(0, 19)(random));
  };
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < 300; ++i) {
    GameObject& object = CreateObject(std::to_string(i), {cell(), cell(), 0});
    // Multiples of 3 are circles; of the rest, even numbers are large boxes and odd ones small. So
    // 10 is a large trigger, 5 a small trigger and 15 a circle. At 0.98 a box stays just clear of
    // its neighbours on the grid.
    if (i % 3 == 0) {
      object.Add<CircleCollider>(0.3f);
    } else {
      object.Add<BoxCollider>(Vec2{i % 2 == 0 ? 0.98f : 0.4f}).isTrigger = i % 5 == 0;
    }
    objects.emplace_back(object);
  }
  Frames();
  const std::array directions{Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}};
  int found = 0;
  for (int round = 0; round < 3; ++round) {
    // No frame follows these moves, so the rays below also test that a moved collider is found at
    // its new place.
    for (int i = 0; i < 10; ++i)
      objects[random() % objects.size()]->SetPosition({cell(), cell(), 0});
    for (int ray = 0; ray < 200; ++ray) {
      const Vec2 origin{cell(), cell()};
      const Vec2 direction = directions[random() % directions.size()];
      // With 1 the ray wants every collider, with 4 only a quarter of the numbers, so the search
      // has to pass over nearer hits and go on.
      const unsigned every = 1 + random() % 4;
      const auto accepts = [every](Collider& collider) {
        return std::stoul(collider.Object().Name()) % every == 0;
      };
      std::optional<RayHit> expected;
      for (const RayHit& hit : Physics::Raycast(origin, direction)) {
        if (accepts(*hit.collider)) {
          expected = hit;
          break;
        }
      }
      const auto first = Physics::RaycastFirst(origin, direction, accepts);
      ASSERT_EQ(NameOf(first), NameOf(expected)) << round << " " << ray;
      // No distance is negative, so -1 can stand for a miss. The comparison is exact: both queries
      // must work out the same float.
      EXPECT_EQ(first ? first->distance : -1, expected ? expected->distance : -1);
      found += first ? 1 : 0;
    }
  }
  // Guards the test itself: over half of the 600 rays must hit something, or the agreement would
  // mean little.
  EXPECT_GT(found, 300);
}

// Boxes of every size, some over many cells, moved, resized and destroyed, against a plain search.
TEST_F(Triggers, AnAreaFindsWhatOverlapsItWhereverItLiesAndHoweverLarge) {
  std::mt19937 random(11);
  const auto along = [&](float most) {
    return std::uniform_real_distribution(-most, most)(random);
  };
  std::vector<Ref<BoxCollider>> boxes;
  for (int i = 0; i < 200; ++i) {
    // Ten of the 200 boxes have a side of 30 and so cover many cells at once.
    const float side = i % 20 == 0 ? 30.0f : std::uniform_real_distribution(0.05f, 3.0f)(random);
    BoxCollider& box = Block(std::to_string(i), {along(15), along(15)});
    box.SetSize(Vec2{side});
    boxes.emplace_back(box);
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 40; ++i) {
      boxes[random() % boxes.size()]->SetPosition({along(15), along(15), 0});
      boxes[random() % boxes.size()]->SetSize(
          Vec2{std::uniform_real_distribution(0.05f, 5.0f)(random)});
    }
    for (int i = 0; i < 10; ++i) {
      const auto doomed = boxes.begin() + static_cast<int>(random() % boxes.size());
      Destroy((*doomed)->Object());
      // Erasing keeps the rest in order of creation, which is the order expected of the query
      // below. Ten go in each round, so 160 are left in the last.
      boxes.erase(doomed);
    }
    Frames();
    for (int query = 0; query < 300; ++query) {
      // Every other one by a corner of a box, where a listing that lags its box shows.
      const Box& near = boxes[random() % boxes.size()]->Bounds();
      // Four queries in turn start from a box's least corner, a random point, a box's greatest
      // corner and a random point. The random ones reach 20, beyond the field's 15, to cover empty
      // ground.
      const Vec2 centre = query % 2 ? Vec2{along(20), along(20)} : query % 4 ? near.max : near.min;
      // In the last round an area may be up to 80 wide, enough to cover the whole field.
      const Vec2 size{std::uniform_real_distribution(0.0f, round == 3 ? 80.0f : 4.0f)(random)};
      std::vector<std::string> expected;
      for (const Ref<BoxCollider>& box : boxes) {
        if (box->Bounds().Overlaps(Box::Around(centre, size)))
          expected.push_back(box->Object().Name());
      }
      std::vector<std::string> found;
      for (const auto& collider : Physics::OverlapBox(centre, size))
        found.push_back(collider->Object().Name());
      ASSERT_EQ(found, expected) << round << " " << query;
    }
  }
  EXPECT_THAT(Physics::OverlapBox(Vec2{std::nanf("")}, {1, 1}), IsEmpty());
}

// Growing across a cell's edge on one side only changes one end of the cells it covers.
TEST_F(Triggers, AColliderThatGrowsOverOneCellEdgeIsFoundBeyondIt) {
  struct Growth {
    Vec2 centre;
    Vec2 probe;  // Beyond the edge that it grows over.
  };
  // The first box spans x from 0.825 to 0.975, then from 0.7 to 1.1, and so passes the edge at 1
  // while y stays between 0.3 and 0.7. The others do the same upwards, to the left and downwards.
  for (const auto& [centre, probe] :
       {Growth{{0.9f, 0.5f}, {1.05f, 0.5f}}, Growth{{0.5f, 0.9f}, {0.5f, 1.05f}},
        Growth{{0.1f, 0.5f}, {-0.05f, 0.5f}}, Growth{{0.5f, 0.1f}, {0.5f, -0.05f}}}) {
    SCOPED_TRACE(testing::Message() << centre.x << "," << centre.y);
    BoxCollider& box = Block("grower", centre);
    box.SetSize(Vec2{0.15f});
    Frames();
    EXPECT_THAT(Physics::OverlapBox(probe, Vec2{0.02f}), IsEmpty());
    box.SetSize(Vec2{0.4f});
    Frames();
    EXPECT_EQ(Physics::OverlapBox(probe, Vec2{0.02f}).size(), 1);
    // Removed so that the next probe can meet only its own box.
    Destroy(box.Object());
    Frames();
  }
}

TEST_F(Triggers, ARayMeetsAnObjectOnlyThroughItsOwnCollidersThatAreOn) {
  GameObject& target = CreateObject("target", {4, 0, 0});
  auto& on = target.Add<BoxCollider>(Vec2{0.5f}, Vec2{0, 3});
  auto& off = target.Add<BoxCollider>(Vec2{0.5f});
  // The arm lies on the ray along y = 0 as well, but it is a child with its own collider and does
  // not count for the target.
  target.AddChild("arm").Add<BoxCollider>(Vec2{0.5f});
  off.SetEnabled(false);
  Frames();
  EXPECT_FALSE(Physics::Meets(target, {0, 0}, {1, 0}));
  EXPECT_TRUE(Physics::Meets(target, {0, 3}, {1, 0}));
  // The box ends at x = 4.25, behind this ray's origin.
  EXPECT_FALSE(Physics::Meets(target, {5, 3}, {1, 0}));
  off.SetEnabled(true);
  EXPECT_TRUE(Physics::Meets(target, {0, 0}, {1, 0}));
  DestroyComponent(on);
  Frames();
  EXPECT_FALSE(Physics::Meets(target, {0, 3}, {1, 0}));
}

}  // namespace
}  // namespace ember
