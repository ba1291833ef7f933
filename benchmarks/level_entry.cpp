// Entering level 30 and a bots match from the menu and going back, in a real window: the
// longest frame on each way, and how long the loading screen stays. In a game of its own, the
// first level entered from the mount screen, as the level map leads there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <span>
#include <sstream>

#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "game_state/startup/scenes.h"
#include "online/match/prepare_net_game.h"
#include "peak_memory.h"
#include "platform/core/world.h"
#include "platform/graphics/display.h"
#include "playtest/short_cuts.h"
#include "screens/mounts/mount_screen.h"
#include "window_start.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::string_view kLevel = "30";
constexpr std::string_view kFirstLevel = "1";
constexpr int kSettlingFrames = 30;
// On the field, and at the menu after the way back, before the next move.
constexpr Milliseconds kStay{1000};
constexpr int kEntries = 3;

// One way: from the tap to the first frame in which the player can move, or to the screen shown.
struct Way {
  const char* name;
  std::string_view scene;
  void (*tap)();
  bool plays = false;  // Arrives once the player can move.
  // Its stay is timed too, up to the next tap: "WAY_stay LONGEST_MS 0 PEAK_KIB".
  bool timesStay = false;
};

void ToLevel() { LoadLevel(kLevel); }
void ToMatch() { LoadBotsMatch(); }
void ToMenu() {
  if (GameData::Multiplayer()) {
    PrepareNetGame::LeaveMatch();
    GameData::SetMultiplayer(false);
  }
  LoadingScreen::LoadScene(Scenes::MENU, true);
}

void ToMountScreen() { LoadMountScreen(kFirstLevel); }
// As a click on the shown card's Play does.
void PressPlay() {
  FindOfType<MountScreenController>()->swipe->CurrentCard<MountCard>()->OnPlayClickCall();
}

constexpr std::array kWays{Way{"level", Scenes::LEVEL, ToLevel, true},
                           Way{"level_back", Scenes::MENU, ToMenu},
                           Way{"match", Scenes::MULTIPLAYER_SCENE, ToMatch, true},
                           Way{"match_back", Scenes::MENU, ToMenu}};
constexpr std::array kMountWays{Way{"mount", Scenes::MOUNT_SCREEN, ToMountScreen, false, true},
                                Way{"mount_to_level", Scenes::LEVEL, PressPlay, true}};

// Taps its way along the ways once the menu is shown, and times every frame on each.
class EntryWatch final : public System {
 public:
  EntryWatch(Vec2i size, std::span<const Way> ways) : _size(size), _ways(ways) {}

  void BeginFrame() override {
    const auto now = Clock::now();
    if (_measuring || _timingStay) _longest = std::max(_longest, Milliseconds(now - _frameStart));
    _frameStart = now;
  }

  void EndFrame() override {
    const Display& display = Use<Display>();
    const bool settled = !Use<World>().IsLoadPending();
    if (_way < 0) {
      if (ActiveScene() != Scenes::MENU || !settled) return;
      if (_settling == 0) {
        std::printf("drawn 0\n%s", display.size == _size ? "" : "small\n");
        std::fflush(stdout);
        if (display.size != _size) return QuitGame();
      }
      if (++_settling < kSettlingFrames) return;
      return Tap(0);
    }
    const Way& way = _ways[static_cast<size_t>(_way)];
    if (!_measuring) {
      if (Clock::now() - _arrivedAt < kStay) return;
      return Tap(_way + 1);
    }
    if (ActiveScene() != way.scene || !settled) return;
    if (_shownAt < 0) _shownAt = display.framesShown;
    if (display.framesShown == _shownAt) return;
    if (_waited.count() == 0) _waited = Clock::now() - _tappedAt;
    if (way.plays && !PlayerCanMove()) return;
    std::printf("%s %.1f %.1f %ld\n", way.name, _longest.count(), _waited.count(), PeakKibibytes());
    std::fflush(stdout);
    _measuring = false;
    _timingStay = way.timesStay;
    _longest = {};
    _arrivedAt = Clock::now();
  }

 private:
  void Tap(int way) {
    if (std::exchange(_timingStay, false)) {
      std::printf("%s_stay %.1f 0 %ld\n", _ways[static_cast<size_t>(_way)].name, _longest.count(),
                  PeakKibibytes());
    }
    if (way == static_cast<int>(_ways.size())) return QuitGame();
    _way = way;
    _ways[static_cast<size_t>(way)].tap();
    _measuring = true;
    _longest = {};
    _waited = {};
    _shownAt = -1;
    _tappedAt = Clock::now();
    _frameStart = _tappedAt;
  }

  Vec2i _size;
  std::span<const Way> _ways;
  int _way = -1;
  int _settling = 0;
  bool _measuring = false;
  bool _timingStay = false;
  int _shownAt = -1;
  Clock::time_point _frameStart;
  Clock::time_point _tappedAt;
  Clock::time_point _arrivedAt;
  Milliseconds _longest{0};
  Milliseconds _waited{0};
};

// Each iteration is a new game that goes along every way once, and another from the mount screen.
void EnterLevelDrawn(benchmark::State& state, Vec2i size) {
  if (!HasDisplay(state)) return;
  PlayerFolder();
  std::map<std::string, double> longest, waited, peak;
  for (auto _ : state) {
    for (const std::string_view ways : {kEnter, kEnterFromMountScreen}) {
      for (const std::string& line :
           SpawnGame(fmt::format("{} {} {}", ways, size.x, size.y)).lines) {
        std::istringstream words(line);
        std::string way;
        double frame = 0, wait = 0, kibibytes = 0;
        words >> way >> frame >> wait >> kibibytes;
        if (way == "small") return state.SkipWithError("the screen is smaller than the window");
        longest[way] = std::max(longest[way], frame);
        waited[way] = std::max(waited[way], wait);
        peak[way] = std::max(peak[way], kibibytes / kKibibytesInMebibyte);
      }
    }
  }
  double worst = 0;
  for (const auto& [way, frame] : longest) {
    state.counters[way + "_frame_ms"] = frame;
    if (way.ends_with("_stay")) continue;
    worst = std::max(worst, frame);
    if (way == "mount_to_level") continue;
    state.counters[way + "_wait_ms"] = waited[way];
  }
  state.counters["longest_frame_ms"] = worst;
  // From the click on Play to the level's first frame shown.
  state.counters["mount_to_level_ms"] = waited["mount_to_level"];
  // Of the whole game, by the time the player can move.
  state.counters["mount_to_level_peak_MiB"] = peak["mount_to_level"];
}

const bool kRegistered = [] {
  for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{2560, 1440}}) {
    benchmark::RegisterBenchmark(fmt::format("EnterLevelDrawn/{}x{}", size.x, size.y).c_str(),
                                 EnterLevelDrawn, size)
        ->Iterations(kEntries)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace

void WatchEntries(Engine& engine, Vec2i size, bool fromMountScreen) {
  if (fromMountScreen) {
    engine.Emplace<EntryWatch>(size, kMountWays);
  } else {
    engine.Emplace<EntryWatch>(size, kWays);
  }
}

}  // namespace ember
