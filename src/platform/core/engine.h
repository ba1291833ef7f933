#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/system.h"
#include "platform/core/time.h"

namespace ember {

// What a boot is handed instead of taking it from the machine.
struct EngineSettings {
  std::uint64_t seed = 1;
  // The date at the boot, which then follows the frames. Without one, the machine's own is used.
  std::optional<Time::Date> date;
};

// One boot of the game: the world, the clocks and the systems. There is one at a time, and it
// knows of no window: whoever owns it feeds it frames.
class Engine {
 public:
  explicit Engine(const EngineSettings& settings = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // Makes `system` the one that `Use<T>()` gives. Systems run in the order in which they are
  // provided, and are destroyed in the opposite one, after the objects.
  template <class T>
  T& Provide(std::unique_ptr<T> system) {
    providedSystem<T> = system.get();
    _systems.push_back({std::move(system), [] { providedSystem<T> = nullptr; }});
    return *providedSystem<T>;
  }

  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    return Provide(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // Runs one frame that covers `seconds` of real time, calling `draw` at its place.
  void RunFrame(double seconds, const std::function<void()>& draw = {});

  // Tells every component that the game is ending; at most once.
  void Quit();

  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  Time::Date Today() const;

 private:
  friend RandomGenerator& Random::Generator();

  struct Provided {
    std::unique_ptr<System> system;
    void (*withdraw)();
  };

  void AdvanceClock(double seconds);
  void RunPhysicsSteps();
  void RunSystems(void (System::*callback)());

  EngineSettings _settings;
  RandomGenerator _random;
  std::vector<Provided> _systems;
  double _unsteppedTime = 0;
  bool _quitRequested = false;
  bool _hasQuit = false;
};

// Ends the game after this frame.
inline void QuitGame() { Engine::Current().RequestQuit(); }

}  // namespace ember
