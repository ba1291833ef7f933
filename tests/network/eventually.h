#pragma once

#include <functional>
#include <thread>

#include "platform/net/net_clock.h"

namespace ember {

// Asks again and again, in real time, until the answer is yes. The limit only bounds a failure.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& holds, double seconds = 30) {
  for (const double deadline = NetNow() + seconds; NetNow() < deadline;) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace ember
