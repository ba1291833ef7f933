#pragma once

namespace ember {

// A service that lives as long as the engine: physics, input, audio, the store, the outside world.
// It is handed in with `Engine::Provide` and reached with `Use`.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  // Before anything else in a frame.
  virtual void BeginFrame() {}
  // In each physics step, after the components' `FixedUpdate`.
  virtual void Step() {}
  // After everything else in a frame.
  virtual void EndFrame() {}
};

template <class T>
inline T* providedSystem = nullptr;

[[noreturn]] void ThrowMissingSystem();

template <class T>
T* TryUse() {
  return providedSystem<T>;
}

template <class T>
T& Use() {
  if (!providedSystem<T>) ThrowMissingSystem();
  return *providedSystem<T>;
}

}  // namespace ember
