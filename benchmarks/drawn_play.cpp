// Drawn play in a real window (run it under Xvfb with a screen as large as the largest window):
// frames a second on level 30 and in a bots match, and the processor at the menu against the
// empty window's, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "awake.h"
#include "game_state/startup/scenes.h"
#include "peak_memory.h"
#include "platform/core/world.h"
#include "playtest/short_cuts.h"
#include "window_start.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

// Runs on both sides of a process boundary. In the parent, each benchmark spawns a child process,
// picks the figures out of the lines it printed and boils repeated runs down to medians and
// extremes. In the child, WatchPlay installs a system that steps through fixed phases at the end
// of each frame, from the menu to a timed count, prints its figures and quits the game. The two
// sides share only the mode text going in and the printed lines coming back.
constexpr std::string_view kBusiestLevel = "30";
constexpr WallSeconds kPlayTime{5};
constexpr int kMenuRounds = 5;
constexpr double kMillisecondsInSecond = 1000;

struct Field {
  const char* name;
  bool match;
};
constexpr std::array kFields{Field{"level_30", false}, Field{"bots_match", true}};
constexpr std::array kSizes{Vec2i{1280, 720}, Vec2i{2560, 1440}};

// Enters the field from the menu and counts the frames drawn once the enemies are out.
class PlayWatch final : public System {
 public:
  explicit PlayWatch(bool match) : _match(match) {}

  void EndFrame() override {
    switch (_phase) {
      case Phase::Menu:
        if (ActiveScene() != Scenes::MENU || Use<World>().IsLoadPending()) return;
        // Spawn throws away what comes before a "drawn" line and fails without one, so this must
        // be printed before the "play" line.
        std::printf("drawn %ld\n", PeakKibibytes());
        std::fflush(stdout);
        _match ? LoadBotsMatch() : LoadLevel(kBusiestLevel);
        // Leaving the phase at once keeps the next frame from asking for the load again.
        _phase = Phase::Entering;
        return;
      case Phase::Entering:
        if (!PlayerCanMove()) return;
        if (!_match) WakeEnemies();
        // The match waits out the spawning time as well, though only the level has its enemies
        // woken here.
        Mark(Phase::Waking);
        return;
      case Phase::Waking:
        if (Clock::now() - _markedAt >= WallSeconds{kSpawningTime}) Mark(Phase::Counting);
        return;
      case Phase::Counting: {
        ++_frames;
        const WallSeconds elapsed = Clock::now() - _markedAt;
        if (elapsed < kPlayTime) return;
        // The second figure is processor seconds for each second of wall time: 300 frames in 5 s
        // that took 2.5 s of processor give "play 60.0 0.500". It can pass 1 when several threads
        // are busy.
        std::printf("play %.1f %.3f\n", _frames / elapsed.count(),
                    (ProcessSeconds() - _markedCpu) / elapsed.count());
        std::fflush(stdout);
        _phase = Phase::Done;
        QuitGame();
        return;
      }
      case Phase::Done:
        return;
    }
  }

 private:
  enum class Phase { Menu, Entering, Waking, Counting, Done };

  // Restarts count and clocks together, so the frames and processor time of one phase never leak
  // into the next.
  void Mark(Phase phase) {
    _phase = phase;
    _frames = 0;
    _markedAt = Clock::now();
    _markedCpu = ProcessSeconds();
  }

  bool _match;
  Phase _phase = Phase::Menu;
  int _frames = 0;
  Clock::time_point _markedAt;
  double _markedCpu = 0;
};

// RunWindowChild splits this text at spaces, so a field's name must not hold one.
std::string ModeOf(const Field& field, Vec2i size) {
  return fmt::format("play {} {} {}", field.name, size.x, size.y);
}

// The words after the line "drawn", as numbers.
std::vector<double> Figures(const ChildRun& run, std::string_view word) {
  for (const std::string& line : run.lines) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first != word) continue;
    std::vector<double> figures;
    // Stops at the first word that is no number or at the line's end: "play 60.0 0.500" gives
    // {60.0, 0.5}.
    for (double figure = 0; words >> figure;) figures.push_back(figure);
    return figures;
  }
  throw std::runtime_error(fmt::format("the child wrote no line '{}'", word));
}

void DrawnPlay(benchmark::State& state, Field field, Vec2i size) {
  if (!HasDisplay(state)) return;
  std::vector<double> fps, work;
  for (auto _ : state) {
    const std::vector<double> figures = Figures(SpawnGame(ModeOf(field, size)), "play");
    fps.push_back(figures.at(0));
    // Processor share over frame rate, in milliseconds: 0.5 / 60 * 1000 is about 8.3 ms a frame.
    work.push_back(figures.at(1) / figures.at(0) * kMillisecondsInSecond);
  }
  std::ranges::sort(fps);
  std::ranges::sort(work);
  state.counters["fps"] = fps[fps.size() / 2];
  state.counters["fps_lowest"] = fps.front();
  state.counters["fps_highest"] = fps.back();
  // Processor time a frame, of all threads: what a loaded machine changes least.
  state.counters["cpu_ms_a_frame"] = work[work.size() / 2];
}

// The empty window and the game at the menu, one after the other, round by round.
void MenuLoad(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  std::vector<double> empty, menu, ratios;
  for (auto _ : state) {
    for (int round = 0; round < kMenuRounds; ++round) {
      empty.push_back(
          Figures(Spawn({(ProgramFolder() / "empty-window").string(), "pacing"}), "visible").at(1));
      menu.push_back(Figures(SpawnGame("pacing"), "visible").at(1));
      // Divides neighbours in time, so a machine that slows down between rounds weighs on both
      // sides. Sorting has to wait until after this, as it breaks up the pairs.
      ratios.push_back(menu.back() / empty.back());
    }
  }
  for (auto* figures : {&empty, &menu, &ratios}) std::ranges::sort(*figures);
  const auto median = [](const std::vector<double>& figures) {
    return figures[figures.size() / 2];
  };
  state.counters["empty_cpu"] = median(empty);
  state.counters["menu_cpu"] = median(menu);
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_lowest"] = ratios.front();
  state.counters["ratio_highest"] = ratios.back();
}

// Registers during static initialisation, before main runs the benchmarks; the value itself only
// gives the lambda a reason to run.
const bool kRegistered = [] {
  for (const Field& field : kFields) {
    for (const Vec2i size : kSizes) {
      // Three iterations make the median the middle sample. Real time is used because the work
      // happens in the child, not in this process.
      benchmark::RegisterBenchmark(
          fmt::format("DrawnPlay/{}/{}x{}", field.name, size.x, size.y).c_str(), DrawnPlay, field,
          size)
          ->Iterations(3)
          ->UseRealTime()
          ->Unit(benchmark::kSecond);
    }
  }
  benchmark::RegisterBenchmark("MenuLoad", MenuLoad)
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  return true;
}();

}  // namespace

void WatchPlay(Engine& engine, std::string_view field) {
  const auto found =
      std::ranges::find_if(kFields, [&](const Field& each) { return field == each.name; });
  // RunWindowChild catches this and exits with failure, which Spawn in the parent turns into an
  // exception.
  if (found == kFields.end()) throw std::runtime_error(fmt::format("no field '{}'", field));
  engine.Emplace<PlayWatch>(found->match);
}

}  // namespace ember
