#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace ember {

// Collects what is logged while it lives. A fault that nobody takes from it fails the test.
class LogWatch {
 public:
  explicit LogWatch(Log::Level lowest = Log::Level::Warning);
  ~LogWatch();

  // How many lines hold `text`.
  int Count(std::string_view text) const;
  // Removes the lines of one level and returns them.
  std::vector<std::string> Take(Log::Level level);

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<Log::Level, std::string>> _lines;
  Log::Listener _listener;
};

}  // namespace ember
