// The game's logic without drawing, on the driver's virtual clock: what a frame costs in a bots
// match, on the busiest level and on a map four times its size; entering a level; draw calls.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "awake.h"
#include "game_state/startup/loading_screen.h"
#include "game_state/startup/scenes.h"
#include "platform/storage/assets.h"
#include "playtest/short_cuts.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The last level has the largest field and many of everything; level 24 has the most enemies.
constexpr std::string_view kBusiestLevel = "30";
constexpr std::string_view kMostEnemies = "24";
constexpr std::string_view kBusiestMap = "levels/lvl_30.json";
constexpr int kFps = 60;
constexpr int kPlayedFrames = 60 * kFps;
constexpr int kDrawnFrames = 20 * kFps;
constexpr int kFramesBetweenShots = 10;
constexpr int kWarmEntries = 10;
constexpr int kMillisecondsInSecond = 1000;

enum class Field { Match, Level, MostEnemies, LargeMap };

// The busiest map, copied twice across and twice down. Only the first copy keeps the start, the
// exit and the switches, which a field holds once.
nlohmann::json LargeMap() {
  nlohmann::json level = nlohmann::json::parse(Assets::ReadRequired(kBusiestMap));
  const auto rows = level["map"].get<std::vector<std::vector<std::string>>>();
  const std::set<std::string> once{"P", "X", "sa", "sb", "sc", "V", "Z"};
  std::vector<std::vector<std::string>> large;
  for (int down = 0; down < 2; ++down) {
    for (const auto& row : rows) {
      std::vector<std::string>& line = large.emplace_back();
      for (int across = 0; across < 2; ++across) {
        for (const std::string& cell : row) {
          line.push_back(down + across > 0 && once.contains(cell) ? "2" : cell);
        }
      }
    }
  }
  level["map"] = large;
  return level;
}

// A driver that stands in the field, its enemies awake; the folder keeps the large map's file.
struct Playing {
  explicit Playing(Field field) {
    switch (field) {
      case Field::Match:
        EnterMatch(driver);
        return;
      case Field::Level:
      case Field::MostEnemies:
        EnterLevel(driver, field == Field::Level ? kBusiestLevel : kMostEnemies);
        break;
      case Field::LargeMap: {
        const auto file = folder.Path() / "large.json";
        if (!WriteFileAtomically(file, LargeMap().dump())) throw CommandFailed("cannot write map");
        EnterMapFile(driver, file);
        break;
      }
    }
    WakeEnemies();
    driver.Wait(kSpawningTime);
  }

  TemporaryFolder folder;
  Driver driver{{.fps = kFps}};
};

void Logic(benchmark::State& state, Field field) {
  Playing playing(field);
  double worst = 0;
  int worstFrame = 0;
  for (int frame = 0; auto _ : state) {
    const auto start = Clock::now();
    playing.driver.Frame();
    const double took = Seconds(Clock::now() - start).count();
    if (took > worst) std::tie(worst, worstFrame) = std::pair(took, frame);
    ++frame;
  }
  state.counters["worst_ms"] = worst * kMillisecondsInSecond;
  // The game repeats its work frame for frame, so a worst frame that moves between runs is the
  // machine's.
  state.counters["worst_frame"] = worstFrame;
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(state.iterations()) / kFps,
                                                     benchmark::Counter::kIsRate);
}

void DrawCalls(benchmark::State& state, Field field) {
  Playing playing(field);
  int most = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFramesBetweenShots; ++i) playing.driver.Frame();
    playing.driver.Snapshot();
    most = std::max(most, playing.driver.LastDrawCalls());
  }
  state.counters["most_draw_calls"] = most;
}

// From the menu until the player can move, with the level's files read once before.
void EnterLevelWarm(benchmark::State& state) {
  Driver driver{{.fps = kFps}};
  EnterLevel(driver, kBusiestLevel);
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadingScreen::LoadScene(Scenes::MENU, false);
    driver.Until(Scenes::MENU);
    const double start = Time::Clock().realNow;
    state.ResumeTiming();
    EnterLevel(driver, kBusiestLevel);
    gameSeconds += Time::Clock().realNow - start;
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}

struct Measured {
  const char* name;
  Field field;
};
constexpr std::array kFields{
    Measured{"bots_match", Field::Match}, Measured{"busiest_level", Field::Level},
    Measured{"most_enemies", Field::MostEnemies}, Measured{"four_times_map", Field::LargeMap}};

const bool kRegistered = [] {
  for (const auto& [name, field] : kFields) {
    benchmark::RegisterBenchmark(fmt::format("Logic/{}", name).c_str(), Logic, field)
        ->Iterations(kPlayedFrames)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("EnterLevelWarm", EnterLevelWarm)
      ->Iterations(kWarmEntries)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  for (const auto& [name, field] : kFields) {
    benchmark::RegisterBenchmark(fmt::format("DrawCalls/{}", name).c_str(), DrawCalls, field)
        ->Iterations(kDrawnFrames / kFramesBetweenShots)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

}  // namespace ember
