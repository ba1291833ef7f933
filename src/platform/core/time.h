#pragma once

#include <chrono>
#include <cstdint>

namespace ember {

// The engine's clocks. They move once a frame, by what the frame is handed.
struct FrameClock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::uint64_t frame = 0;
  std::uint64_t step = 0;
  bool inStep = false;
  float stepShare = 0;  // How far the frame has got from the last physics step to the next.
};

namespace Time {

using Date = std::chrono::system_clock::time_point;

// The length of a physics step.
inline constexpr float kStep = 1.0f / 60;

const FrameClock& Clock();

// Game seconds since the boot, and the game seconds that this frame or physics step covers.
inline float Now() { return static_cast<float>(Clock().now); }
inline float Delta() { return Clock().inStep ? kStep : Clock().delta; }

// The same, whatever the time scale.
inline float RealNow() { return static_cast<float>(Clock().realNow); }
inline float RealDelta() { return Clock().realDelta; }

inline float Scale() { return Clock().scale; }
void SetScale(float scale);

// The device's date and time.
Date Today();

}  // namespace Time
}  // namespace ember
