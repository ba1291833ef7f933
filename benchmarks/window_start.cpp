// The start to the menu, its peak memory and the frame pacing, in a real window (run it under
// Xvfb), against an empty SDL window that is opened in the same run.
#include "window_start.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "content/game.h"
#include "game_state/startup/scenes.h"
#include "peak_memory.h"
#include "platform/app/window.h"
#include "platform/core/world.h"
#include "platform/graphics/display.h"
#include "platform/storage/localisation.h"
#include "playtest/driver.h"

// Measures a program from outside by starting it as a child and reading its standard output
// through a pipe. Spawn times the arrival of the "drawn" line and keeps the later lines for the
// benchmarks to parse. RunWindowChild is the other end: it boots the game, picks one watcher
// system by the mode's first word and runs the window until that watcher quits. The game is
// started on a data folder prepared once in the parent, so PlayerFolder must be ready before a
// child is spawned.
extern char** environ;

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

constexpr Vec2i kWindowSize{1280, 720};
constexpr WallSeconds kPacingTime{3};
constexpr int kStarts = 5;
constexpr int kLastWindowId = 8;
constexpr std::string_view kPacing = "pacing";
constexpr std::string_view kPlay = "play";

}  // namespace

// Meaningful as a difference between two calls: divided by the wall time between them, it gives
// the share of one processor, above 1 when threads run side by side.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace {

// Watches for the menu's first drawn frame and then counts frames, shown and hidden.
class MenuWatch final : public System {
 public:
  explicit MenuWatch(bool paces) : _paces(paces) {}

  void BeginFrame() override {
    // Taken at the frame's start, so a frame during which the menu only becomes active does not
    // count as the menu's.
    _menuStarted = ActiveScene() == Scenes::MENU && !Use<World>().IsLoadPending();
    _shownBefore = Use<Display>().framesShown;
  }

  void EndFrame() override {
    if (!_menuStarted || _done) return;
    if (!_drawn) {
      // A frame whose art is still on its way is not shown.
      if (Use<Display>().framesShown == _shownBefore) return;
      _drawn = true;
      std::printf("drawn %ld\n", PeakKibibytes());
      std::fflush(stdout);
      if (!_paces) Finish();
      // Counting starts after the first drawn frame, which keeps the start's cost out of the
      // pacing. After Finish the marks go unused.
      return Mark();
    }
    ++_frames;
    const WallSeconds elapsed = Clock::now() - _markedAt;
    if (elapsed < kPacingTime) return;
    // 180 frames in 3 s with 0.6 s of processor print "visible 60.0 0.200".
    std::printf("%s %.1f %.3f\n", _hidden ? "hidden" : "visible", _frames / elapsed.count(),
                (ProcessSeconds() - _markedCpu) / elapsed.count());
    std::fflush(stdout);
    if (_hidden) return Finish();
    // Under Xvfb there is no window manager to minimise to; hidden is what minimised becomes.
    for (int id = 1; id <= kLastWindowId; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) SDL_HideWindow(window);
    }
    _hidden = true;
    // A fresh start for the hidden figures; the same code above then runs a second time and
    // finishes.
    Mark();
  }

 private:
  void Mark() {
    _frames = 0;
    _markedAt = Clock::now();
    _markedCpu = ProcessSeconds();
  }
  void Finish() {
    // Frames that still end after the request to quit must not print again.
    _done = true;
    QuitGame();
  }

  bool _paces;
  bool _menuStarted = false;
  int _shownBefore = 0;
  bool _drawn = false;
  bool _hidden = false;
  bool _done = false;
  int _frames = 0;
  Clock::time_point _markedAt;
  double _markedCpu = 0;
};

}  // namespace

std::filesystem::path ProgramFolder() {
  // The link names the running executable, so its neighbours are found from whatever directory it
  // was started in.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A player who has chosen a rider and a mount, so that the game starts at the menu.
const std::filesystem::path& PlayerFolder() {
  static TemporaryFolder folder;
  // Runs on the first call only. The driver is gone when the lambda returns, before a child opens
  // the folder; the folder itself lasts until this process ends.
  static const bool made = [] {
    Driver driver({.dataFolder = folder.Path()});
    for (const char* button : {"rider_0", "confirm", "mount_0", "confirm"}) driver.Tap(button);
    driver.Until(Scenes::MENU);
    return true;
  }();
  (void)made;
  return folder.Path();
}

// The first word must be a path, since posix_spawn does not search PATH, and the list must not be
// empty.
ChildRun Spawn(const std::vector<std::string>& words) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  // The child's error text is dropped; the parent learns of a failure from the exit status.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  pid_t child = 0;
  // Taken before the spawn, so creating the process and loading it count towards the time.
  const auto start = Clock::now();
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a writing end, the pipe never reports its end and the loop below would
  // wait forever.
  close(pipeEnds[1]);
  if (failed) throw std::runtime_error("cannot start " + words[0]);

  ChildRun run;
  FILE* output = fdopen(pipeEnds[0], "r");
  std::array<char, 256> line{};
  bool drawn = false;
  while (std::fgets(line.data(), line.size(), output)) {
    if (!drawn) {
      // Overwritten by each line until the "drawn" one, whose arrival is the time that stays. This
      // is why the children flush right after printing it.
      run.drawnAfter = WallSeconds(Clock::now() - start).count();
      constexpr std::string_view kDrawn = "drawn ";
      const std::string_view text(line.data());
      long kibibytes = 0;
      // Until a line says "drawn PEAK_KIB", nothing counts as drawn.
      drawn =
          text.starts_with(kDrawn) &&
          std::from_chars(text.data() + kDrawn.size(), text.data() + text.size(), kibibytes).ec ==
              std::errc{};
      // "drawn 204800" gives 200 MiB.
      run.peakMebibytes = static_cast<double>(kibibytes) / kKibibytesInMebibyte;
    } else {
      run.lines.emplace_back(line.data());
    }
  }
  std::fclose(output);
  int status = 0;
  // Collects the exit status, and keeps the ended child from staying behind as a zombie.
  waitpid(child, &status, 0);
  if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(words[0] + " drew nothing or failed");
  }
  return run;
}

ChildRun SpawnGame(std::string_view mode) {
  // The mode stays one argument even with spaces in it: main takes the child's path only with
  // exactly three arguments after the program's name.
  return Spawn({(ProgramFolder() / "benchmarks").string(), std::string(kWindowChild),
                std::string(mode), PlayerFolder().string()});
}

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("needs a display: run under xvfb-run");
  return false;
}

namespace {

// Each iteration starts an empty window and then the game, one after the other.
void StartToMenu(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  // Made here so that the first iteration's time does not include playing through the first start.
  PlayerFolder();
  double empty = 0, menu = 0, emptyPeak = 0, menuPeak = 0;
  for (auto _ : state) {
    const ChildRun window = Spawn({(ProgramFolder() / "empty-window").string()});
    const ChildRun game = SpawnGame("start");
    empty += window.drawnAfter;
    menu += game.drawnAfter;
    emptyPeak = std::max(emptyPeak, window.peakMebibytes);
    menuPeak = std::max(menuPeak, game.peakMebibytes);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["empty_s"] = empty / runs;
  state.counters["menu_s"] = menu / runs;
  // Both sums cover the same number of runs, so their ratio is that of the means.
  state.counters["time_ratio"] = menu / empty;
  state.counters["empty_peak_MiB"] = emptyPeak;
  state.counters["menu_peak_MiB"] = menuPeak;
  state.counters["memory_ratio"] = menuPeak / emptyPeak;
}

void FramePacing(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  PlayerFolder();
  for (auto _ : state) {
    for (const std::string& line : SpawnGame(kPacing).lines) {
      std::istringstream words(line);
      std::string shown;
      double fps = 0, cpu = 0;
      words >> shown >> fps >> cpu;
      // The line's first word names the counters: "hidden 10.0 0.050" sets hidden_fps to 10 and
      // hidden_cpu to 0.05.
      state.counters[shown + "_fps"] = fps;
      state.counters[shown + "_cpu"] = cpu;
    }
  }
}

}  // namespace

int RunWindowChild(std::string_view mode, const char* dataFolder) {
  try {
    Vec2i size = kWindowSize;
    std::istringstream words{std::string(mode)};
    std::string first;
    words >> first;
    const bool enters = first == kEnter || first == kEnterFromMountScreen;
    const bool plays = first == kPlay;
    std::string field;
    if (plays) words >> field;
    // "play level_30 2560 1440" has its field read first, then the size; "enter 2560 1440" has the
    // size right away. Other modes keep the default.
    if (enters || plays) words >> size.x >> size.y;
    Engine engine({.seed = 1});
    BootGame(engine, {.dataFolder = dataFolder,
                      .displaySize = size,
                      .deviceLanguage = DeviceLanguage(),
                      .soundDevice = true});
    Window window("Emberhoof", size);
    if (enters) {
      WatchEntries(engine, size, first == kEnterFromMountScreen);
    } else if (plays) {
      WatchPlay(engine, field);
    } else {
      // With "start", the watcher quits after the first drawn frame.
      engine.Emplace<MenuWatch>(mode == kPacing);
    }
    window.Run(engine);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // No exception leaves the child; the exit status carries the failure to Spawn.
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}

BENCHMARK(StartToMenu)->Iterations(kStarts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FramePacing)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace ember
