#include <malloc.h>
#include <unistd.h>

#include "playtest/monkey.h"
#include "support/menu_test.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its allocator bypasses malloc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ember {
namespace {

using testing::IsEmpty;

// Random players on short runs, and a player who goes round every scene many times.
using HardToBreak = MenuTest;

// Objects and components alive in the scene and among the objects kept across scenes.
int CountObjects(const GameObject& object) {
  int count = 1 + static_cast<int>(object.Components().size());
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

int LiveObjects() {
  int count = 0;
  for (const auto& root : Use<World>().Roots()) count += CountObjects(*root);
  return count;
}

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// Only for the figures: what the allocator keeps back makes it grow in steps.
double ResidentMiB() {
  const auto statm = ReadFile("/proc/self/statm").value_or("0 0");
  constexpr double kMiB = 1024.0 * 1024.0;
  return std::stod(statm.substr(statm.find(' ') + 1)) * static_cast<double>(getpagesize()) / kMiB;
}

// Short enough for the sanitizers; tools/playtest/monkey_seeds runs long ones.
constexpr float kMonkeySeconds = 60;

TEST_F(HardToBreak, MonkeysFromAFreshAndAPlayedSaveFindNoFaultDebtOrDeadEnd) {
  for (const bool played : {false, true}) {
    if (played) {
      CompleteLevels(12);
      GameData::SetCoins(4000);
    }
    for (const std::uint64_t seed : {1, 2}) {
      SCOPED_TRACE(fmt::format("seed {}, {} save", seed, played ? "played" : "fresh"));
      options.seed = seed;
      Restart();
      const MonkeyTally tally = RunMonkey(*game, kMonkeySeconds);
      EXPECT_GE(tally.lowestCoins, 0);
      EXPECT_GE(tally.lowestGems, 0);
      EXPECT_THAT(tally.deadEnds, IsEmpty());
      EXPECT_GT(tally.scenes.size(), 2);
      EXPECT_THAT(log.Take(Log::Level::Fault), IsEmpty());
    }
  }
}

TEST_F(HardToBreak, AMonkeyStopsAtAScreenWithoutAWayOut) {
  constexpr std::string_view kNowhere = "nowhere";
  Use<World>().RegisterScene(kNowhere, [](SceneBuilder&) {});
  Enter(kNowhere);
  const double start = Time::Clock().realNow;
  const MonkeyTally tally = RunMonkey(*game, kMonkeySeconds);
  EXPECT_THAT(tally.deadEnds, testing::ElementsAre(kNowhere));
  EXPECT_LT(Time::Clock().realNow - start, kMonkeySeconds);
}

// How many times round; set higher by hand for the long figures.
int Rounds() {
  const char* rounds = std::getenv("EMBERHOOF_SCENE_ROUNDS");
  return rounds ? std::max(2, std::atoi(rounds)) : 4;
}

TEST_F(HardToBreak, GoingRoundTheScenesLeavesObjectsAndMemoryFlat) {
  const auto screen = [&](std::string_view name) {
    return [this, name] {
      Enter(name);
      EXPECT_EQ(ActiveScene(), name);
    };
  };
  const auto scenes = std::to_array<std::function<void()>>({
      screen(Scenes::LEVEL_SELECTION),
      [&] { EnterLevel(*game, "3"); },
      screen(Scenes::SHOP),
      screen(Scenes::MOUNT_SCREEN),
      [&] { EnterMatch(*game); },
      screen(Scenes::MENU),
  });
  const auto round = [&] {
    for (const auto& scene : scenes) scene();
    game->Wait(1);
  };
  round();  // Fills the caches that are meant to last.
  const int objects = LiveObjects();
  const std::size_t heap = HeapInUse();
  const double resident = ResidentMiB();
  const int rounds = Rounds();
  for (int i = 1; i < rounds; ++i) round();
  const int changes = rounds * static_cast<int>(scenes.size());
  const double growth = (static_cast<double>(HeapInUse()) - static_cast<double>(heap)) / 1024;
  std::printf(
      "%d scene changes: objects %d then %d, heap %.0f KiB then %+.0f KiB, resident %.1f "
      "MiB then %.1f MiB\n",
      changes, objects, LiveObjects(), static_cast<double>(heap) / 1024, growth, resident,
      ResidentMiB());
  EXPECT_EQ(LiveObjects(), objects);
  // The log watch keeps warnings; anything like a scene's worth would be far more.
  constexpr double kSlackKiB = 256;
  EXPECT_LT(growth, kSlackKiB);
}

}  // namespace
}  // namespace ember
