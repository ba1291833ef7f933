/*
 * Covers the engine's core: frame phases, object lifetime, tags, signals, routines, drawing
 * between steps and separate boots. Most tests attach Probes that append the name of each call to
 * a shared list, run some frames, and compare the list with the expected order. Faults inside
 * callbacks are read from the log, as the frame must survive them.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Core : public EngineTest {
 protected:
  Template Recorded() {
    return {"recorded", [this](GameObject& object) {
              object.Add<Probe>([this](const std::string& call) { calls.push_back(call); });
            }};
  }
  // The probes write into calls, which is destroyed right after this body. Leaving the scene first
  // lets their last calls land in a list that still exists.
  ~Core() override { LeaveScene(); }
  void LeaveScene() {
    Use<World>().RegisterScene("empty", [](SceneBuilder&) {});
    LoadScene("empty");
    Frames();
  }

  std::vector<std::string> calls;
};

Routine NoteWaits(std::vector<std::string>* calls) {
  co_await NextFrame{};
  calls->push_back("routine");
  co_await EndOfFrame{};
  calls->push_back("end of frame");
}

TEST_F(Core, AFrameRunsItsPhasesInOrder) {
  GameObject& object = Instantiate(Recorded());
  object.Get<Probe>()->StartRoutine(NoteWaits(&calls));
  // Destruction waits for the end of the frame, so the object still goes through every phase
  // below.
  Destroy(object);
  engine.RunFrame(1.0 / 30, [&] { calls.push_back("draw"); });
  // A thirtieth of a second holds two fixed steps, both run before the update.
  EXPECT_THAT(calls, ElementsAre("create", "start", "step", "step", "update", "routine", "late",
                                 "draw", "end of frame", "destroy"));
}

TEST_F(Core, AStallIsClampedAndAPauseStopsOnlyGameTime) {
  Instantiate(Recorded());
  engine.RunFrame(30);
  // Thirty seconds would be some 1800 steps at that rate; the clamp keeps one stall from causing a
  // longer one.
  EXPECT_LE(std::ranges::count(calls, "step"), 6);
  const float before = Time::Now();
  calls.clear();
  Time::SetScale(0);
  Frames();
  EXPECT_THAT(calls, ElementsAre("update", "late"));
  EXPECT_EQ(Time::Now(), before);
}

TEST_F(Core, AnInactiveObjectIsCreatedWhenFirstActivatedAndASampleNever) {
  const Template recorded = Recorded();
  EXPECT_TRUE(recorded.Peek<Probe>());
  // The child is made inactive while its parent is still being built, so it never gets the chance
  // to be created early.
  GameObject& parent = Instantiate(
      {"parent", [&](GameObject& object) { object.AddChild(recorded).SetActive(false); }});
  Frames();
  EXPECT_THAT(calls, IsEmpty());
  parent.Find("recorded")->SetActive(true);
  EXPECT_THAT(calls, ElementsAre("create"));
}

TEST_F(Core, HandlesEmptyOnDestructionAndUsingOneIsAFaultThatSparesTheFrame) {
  const Ref<GameObject> gone = CreateObject("gone");
  Destroy(gone, 0.5f);
  Wait(0.4f);
  ASSERT_TRUE(gone);
  Wait(0.2f);
  // The new object may reuse the freed slot, but the old handle must not come to mean it. Using
  // the handle throws inside the start call, and the probe made afterwards must still reach its
  // late phase.
  CreateObject("takes the same slot").Add<Probe>([gone](const std::string& call) {
    if (call == "start") gone->SetActive(false);
  });
  EXPECT_FALSE(gone);
  Instantiate(Recorded());
  Frames();
  EXPECT_THAT(log.Take(Log::Level::Fault), SizeIs(1));
  EXPECT_EQ(calls.back(), "late");
}

TEST_F(Core, TagSearchesGiveActiveObjectsInOrderOfCreation) {
  GameObject& first = CreateObject("first");
  GameObject& second = CreateObject("second");
  second.SetTag("bomb");
  first.SetTag("bomb");
  // The second object was tagged first, so this order can come only from creation, not from
  // tagging.
  EXPECT_THAT(FindAllWithTag("bomb"), ElementsAre(Ref(first), Ref(second)));
  first.SetActive(false);
  EXPECT_EQ(FindWithTag("bomb"), Ref(second));
  first.SetActive(true);
  second.KeepAcrossScenes();
  EXPECT_EQ(FindWithTag("bomb"), Ref(first));
  LeaveScene();
  EXPECT_THAT(FindAllWithTag("bomb"), ElementsAre(Ref(second)));
}

TEST_F(Core, ASignalBearsChangesWhileItIsRaised) {
  auto signal = std::make_unique<Signal<int>>();
  auto leaver = std::make_unique<Entity>();
  const Entity stayer;
  // The first subscriber destroys another, adds a new one and then destroys the signal itself. The
  // raise must go on from state of its own: the leaver is skipped, the latecomer is not called
  // yet, and the last one still is.
  signal->Subscribe(stayer, [&](int) {
    leaver.reset();
    signal->Subscribe(stayer, [&](int) { calls.push_back("latecomer"); });
    signal.reset();
  });
  signal->Subscribe(*leaver, [&](int) { calls.push_back("leaver"); });
  signal->Subscribe(stayer, [&](int) { calls.push_back("last"); });
  signal->Raise(1);
  EXPECT_THAT(calls, ElementsAre("last"));
}

Routine Count(int* ticks, bool realTime) {
  // The tick is added only after a wait is over, so a routine ended in the middle of a wait does
  // not count it.
  for (;; ++*ticks) {
    if (realTime) {
      co_await RealSeconds{0.1f};
    } else {
      co_await Seconds{0.1f};
    }
  }
}

TEST_F(Core, RoutinesFollowTheirClockAndEndWithTheirObjectNotTheirComponent) {
  int game = 0;
  int real = 0;
  auto& owner = CreateObject("owner").Add<Probe>();
  owner.StartRoutine(Count(&game, false));
  owner.StartRoutine(Count(&real, true));
  owner.SetEnabled(false);
  Wait(1);
  Time::SetScale(0);
  Wait(1);
  // Deactivating the object ends both routines and activating it does not revive them, so the
  // third second adds nothing. Game time gives 10 ticks in the first second alone; real time gives
  // 10 more during the pause.
  owner.Object().SetActive(false);
  owner.Object().SetActive(true);
  Wait(1);
  EXPECT_EQ(game, 10);
  EXPECT_EQ(real, 20);
}

Routine StopParent(Component* owner, std::vector<std::string>* calls) {
  co_await NextFrame{};
  // Lives in the routine's own frame. Were that frame freed as soon as the parent stops, the push
  // below would read a dead string.
  const std::string local = "inner goes on to its next wait";
  owner->StopRoutine("outer");
  calls->push_back(local);
}

Routine Fail() {
  co_await NextFrame{};
  throw std::runtime_error("broken");
}

Routine Outer(Routine inner, std::vector<std::string>* calls) {
  co_await std::move(inner);
  calls->push_back("outer goes on");
}

// Only the third routine reports that it went on: the first was stopped by its inner routine and
// the second ended with the inner one's exception, logged as a fault.
TEST_F(Core, ANestedRoutineMayStopItsParentOrFail) {
  auto& owner = CreateObject("owner").Add<Probe>();
  owner.StartRoutine(Outer(StopParent(&owner, &calls), &calls), "outer");
  owner.StartRoutine(Outer(Fail(), &calls), "failing");
  owner.StartRoutine(Outer(CallAfter(Seconds{0}, [] {}), &calls));
  Frames(3);
  EXPECT_THAT(calls, ElementsAre("inner goes on to its next wait", "outer goes on"));
  EXPECT_FALSE(owner.IsRoutineRunning("failing"));
  EXPECT_THAT(log.Take(Log::Level::Fault), SizeIs(1));
}

TEST_F(Core, WhatMovesInStepsIsDrawnEvenlyAt144Hz) {
  fps = 144;
  GameObject& object = CreateObject("walker");
  object.Add<RigidBody>().velocity = {1.44f, 0};
  Frames(5);
  for (int i = 0; i < 20; ++i) {
    const float before = object.DrawnLocalPosition().x;
    Frames();
    // At 1.44 units a second, each of 144 frames must show 0.01. Frames come more often than
    // steps, so drawing the stepped position itself would give uneven moves.
    EXPECT_NEAR(object.DrawnLocalPosition().x - before, 0.01f, 1e-4f);
  }
}

PerBoot<int> bootCount{7};

TEST(Boots, ShareNothingAndRepeatWithTheirSeed) {
  std::vector<int> draws;
  for (int boot = 0; boot < 2; ++boot) {
    const Engine engine({.seed = 5});
    // Starts from 7 at each boot; a value carried over would give 9 the second time.
    EXPECT_EQ(++*bootCount, 8);
    draws.push_back(Random::Range(0, 1000000));
  }
  EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace ember
