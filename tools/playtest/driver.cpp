/*
 * Runs the game frame by frame and feeds it pointer, key and text events. Once the constructor has
 * booted the engine, game time passes through Frame() alone; the waiting calls come down to
 * RunUntil(), which repeats it. Input is pushed first and a frame run after it, so that the game
 * has had a frame to react before the call returns. A listener fills the log lists and TakeLog()
 * empties them, both under one mutex.
 */
#include "playtest/driver.h"

#include <thread>

#include "content/game.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/widgets/swipe_detector.h"

namespace ember {
namespace {

using Phase = PointerEvent::Phase;

constexpr int kBootFrames = 4;
constexpr float kStrokeTime = 0.2f;
constexpr float kSettlingTime = 0.6f;

EngineSettings EngineSettingsFor(const DriverOptions& options) {
  return {options.seed, std::chrono::system_clock::now() + options.later};
}

// Handlers that only take drags are left out, and so is a button that is not interactable; a
// handler that is no Button at all still counts if it is reachable.
bool CanBePressed(const Ref<PointerHandler>& handler) {
  const Ref<Button> button = handler.As<Button>();
  const bool onlyDrags = handler.As<ScrollView>() || handler.As<SwipeDetector>();
  return !onlyDrags && (!button || button->interactable) && handler->IsReachable();
}

}  // namespace

// The listener is set up before _engine, so errors logged while the engine starts are kept too.
// The complement of the seed gives `random` a different seed from the engine's, which is the plain
// one.
Driver::Driver(const DriverOptions& options)
    : random(~options.seed),
      _options(options),
      _listener(Log::Level::Error,
                [this](Log::Level level, std::string_view text) {
                  const std::scoped_lock lock(_logMutex);
                  _logged[level].emplace_back(text);
                }),
      _engine(EngineSettingsFor(options)) {
  // _temporaryData is declared before _engine and so destroyed after it, which keeps the folder
  // there until the engine is gone.
  if (_options.dataFolder.empty()) _options.dataFolder = _temporaryData.emplace().Path();
  BootGame(_engine, {.dataFolder = _options.dataFolder,
                     .configFile = _options.configFile,
                     .displaySize = _options.size,
                     .recordsPlay = _options.recordsPlay});
  for (int i = 0; i < kBootFrames; ++i) Frame();
}

Driver::~Driver() { _engine.Quit(); }

void Driver::Frame() {
  std::chrono::duration<double> length(1.0 / _options.fps);
  if (_options.realTime) {
    // A late frame does not sleep, and its measured length is passed on: at 60 fps, one that comes
    // 30 ms after the last advances the game by 0.03 s, not 0.0167.
    std::this_thread::sleep_until(_lastFrame + length);
    const auto previous = std::exchange(_lastFrame, std::chrono::steady_clock::now());
    length = _lastFrame - previous;
  }
  _engine.RunFrame(length.count());
}

void Driver::Wait(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
  // Half a frame less, so that rounding cannot add a frame: at 60 fps, 0.6 s ends after 36 frames,
  // as 35 reach 0.583 and the limit is 0.592. Zero seconds tests `done` once and runs nothing.
  const double end = Time::Clock().realNow + seconds - 0.5 / _options.fps;
  while (!done()) {
    if (Time::Clock().realNow >= end) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view scene, float seconds) {
  const auto arrived = [&] { return ActiveScene() == scene && !Use<World>().IsLoadPending(); };
  if (!RunUntil(arrived, seconds)) {
    throw CommandFailed(fmt::format("the scene is '{}', not '{}'", ActiveScene(), scene));
  }
  Frame();
}

void Driver::Tap(std::string_view name) {
  Ref<PointerHandler> found;
  if (!RunUntil([&] { return bool(found = FindPressable(name)); }, kSettlingTime)) {
    throw CommandFailed(fmt::format("there is no button '{}' to press", name));
  }
  TapAt(found->Get<Rect>()->ScreenBounds().Centre());
}

void Driver::TapAt(Vec2 pixel) {
  for (const Phase phase : {Phase::Down, Phase::Up}) {
    Use<Input>().Push(PointerEvent{phase, pixel, _options.pointer});
    Frame();
  }
}

void Driver::Drag(Vec2 from, Vec2 to) {
  // At 60 fps this gives 12, so 13 events: Down at `from`, 11 moves, and Up at `to`. The minimum
  // of 1 avoids a division by zero at very low rates, where a stroke is just Down and Up.
  const int frames = std::max(1, RoundToInt(kStrokeTime * static_cast<float>(_options.fps)));
  for (int i = 0; i <= frames; ++i) {
    const Phase phase = i == 0 ? Phase::Down : i == frames ? Phase::Up : Phase::Move;
    const float share = static_cast<float>(i) / static_cast<float>(frames);
    Use<Input>().Push(PointerEvent{phase, Lerp(from, to, share), _options.pointer});
    Frame();
  }
}

void Driver::Press(Key key, float seconds) {
  Use<Input>().Push(KeyEvent{key, true});
  Wait(std::max(seconds, 1.0f / static_cast<float>(_options.fps)));
  Use<Input>().Push(KeyEvent{key, false});
  Frame();
}

void Driver::Type(std::string text) {
  Use<Input>().Push(TextEvent{std::move(text)});
  Frame();
}

Picture Driver::Snapshot() {
  if (!_snapshotter) _snapshotter = std::make_unique<Snapshotter>();
  // A scene that was loaded at the end of the last frame would not be seen before its start.
  Use<World>().RunPendingStarts();
  return _snapshotter->Take();
}

std::vector<Ref<PointerHandler>> Driver::Pressable() {
  auto handlers = FindAllOfType<PointerHandler>();
  std::erase_if(handlers, std::not_fn(CanBePressed));
  return handlers;
}

Ref<PointerHandler> Driver::FindPressable(std::string_view name) {
  // With several of the same name, the first one that can be pressed wins.
  for (const Ref<PointerHandler>& handler : FindAllOfType<PointerHandler>()) {
    if (handler->Object().Name() == name && CanBePressed(handler)) return handler;
  }
  return nullptr;
}

std::vector<std::string> Driver::VisibleTexts() {
  std::vector<std::string> texts;
  VisitVisuals([&](Visual& visual, const Placement& placement) {
    const auto* text = dynamic_cast<Text*>(&visual);
    if (!text || placement.tint.a <= 0 || text->Value().empty()) return;
    const Box area = placement.toScreen.Bounds(text->Get<Rect>()->Bounds());
    if (area.Overlaps(placement.clip)) texts.push_back(text->Value());
  });
  return texts;
}

std::vector<std::string> Driver::TakeLog(Log::Level level) {
  const std::scoped_lock lock(_logMutex);
  return std::exchange(_logged[level], {});
}

}  // namespace ember
