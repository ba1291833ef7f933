#pragma once

#include <chrono>

namespace ember {

// Seconds on the machine's steady clock: peers keep real time, whatever the engine's clocks do.
inline double NetNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace ember
