#pragma once

#include <fstream>
#include <string>

namespace ember {

// The most this process has held in memory so far, in KiB; 0 where the system does not say.
inline long PeakKibibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      long value = 0;
      status >> value;
      return value;
    }
  }
  return 0;
}

}  // namespace ember
