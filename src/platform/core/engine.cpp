/*
 * Boots the one engine of the process and drives its frames. RunFrame advances the clock, lets
 * queued components start, then runs fixed steps, updates, routines, drawing and destruction in
 * that order. Scaled time gathers in `_unsteppedTime` until it fills whole steps, and the
 * remainder becomes the share by which drawn positions are blended.
 */
#include "platform/core/engine.h"

#include "platform/core/log.h"
#include "platform/core/per_boot.h"
#include "platform/core/world.h"

namespace ember {
namespace {

// The game time of a longer stall is dropped rather than replayed.
constexpr double kLongestFrame = 0.1;
constexpr double kStepLength = 1.0 / 60;
// Rounding can leave the gathered time a hair short of a whole step; this still counts it as one.
constexpr double kStepTolerance = 1e-7;

Engine* currentEngine = nullptr;
FrameClock frameClock;

}  // namespace

void ThrowMissingSystem() { throw std::logic_error("a system was used that nobody provided"); }

const FrameClock& Time::Clock() { return frameClock; }
void Time::SetScale(float scale) { frameClock.scale = scale; }
Time::Date Time::Today() { return Engine::Current().Today(); }
RandomGenerator& Random::Generator() { return Engine::Current()._random; }

Engine::Engine(const EngineSettings& settings) : _settings(settings), _random(settings.seed) {
  // Refused before anything is touched, so the running engine keeps its clock and statics.
  if (currentEngine) throw std::logic_error("an engine is running already");
  currentEngine = this;
  frameClock = {};
  BootStatic::ResetAll();
  Emplace<World>();
}

Engine::~Engine() {
  Use<World>().DestroyRoots(true);
  BootStatic::ResetAll();
  // The constructor provides World before any other system, so it goes last. A slot is withdrawn
  // only after its system's destructor has run.
  while (!_systems.empty()) {
    _systems.back().system.reset();
    _systems.back().withdraw();
    _systems.pop_back();
  }
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

void Engine::RunFrame(double seconds, const std::function<void()>& draw) {
  World& world = Use<World>();
  AdvanceClock(seconds);
  world.RunPendingStarts();
  RunSystems(&System::BeginFrame);
  RunPhysicsSteps();
  world.RunUpdates();
  world.routines.RunDue();
  world.RunLateUpdates();
  world.RunAnimation();
  if (draw) draw();
  world.routines.RunEndOfFrame();
  world.RunDestruction();
  world.RunSceneLoad();
  RunSystems(&System::EndFrame);
}

void Engine::Quit() {
  // The flag is set before the callbacks, so a Quit called from one of them returns at once.
  if (std::exchange(_hasQuit, true)) return;
  Use<World>().RunQuit();
  RunSystems(&System::EndFrame);
}

Time::Date Engine::Today() const {
  if (!_settings.date) return std::chrono::system_clock::now();
  const std::chrono::duration<double> elapsed(frameClock.realNow);
  return *_settings.date + std::chrono::duration_cast<Time::Date::duration>(elapsed);
}

void Engine::AdvanceClock(double seconds) {
  const double clamped = std::min(seconds, kLongestFrame);
  const double scaled = clamped * frameClock.scale;
  ++frameClock.frame;
  frameClock.realNow += seconds;
  frameClock.realDelta = static_cast<float>(clamped);
  frameClock.now += scaled;
  frameClock.delta = static_cast<float>(scaled);
  _unsteppedTime += scaled;
}

void Engine::RunPhysicsSteps() {
  // From an empty remainder, a frame of 0.025 s at scale 1 runs one step and leaves about 0.0083,
  // a share of 0.5.
  while (_unsteppedTime + kStepTolerance >= kStepLength) {
    _unsteppedTime -= kStepLength;
    Use<World>().RunPendingStarts();
    ++frameClock.step;
    frameClock.inStep = true;
    Use<World>().RunFixedUpdates();
    RunSystems(&System::Step);
    frameClock.inStep = false;
  }
  frameClock.stepShare = static_cast<float>(_unsteppedTime / kStepLength);
}

void Engine::RunSystems(void (System::*callback)()) {
  // By index, since a callback that provides another system may make the vector reallocate.
  for (size_t i = 0; i < _systems.size(); ++i) {
    try {
      (_systems[i].system.get()->*callback)();
    } catch (...) {
      Log::CurrentFault("a system");
    }
  }
}

}  // namespace ember
