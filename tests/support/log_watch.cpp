#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ember {

LogWatch::LogWatch(Log::Level lowest)
    : _listener(lowest, [this](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, text);
      }) {}

LogWatch::~LogWatch() {
  for (const std::string& fault : Take(Log::Level::Fault)) ADD_FAILURE() << fault;
}

int LogWatch::Count(std::string_view text) const {
  const std::scoped_lock lock(_mutex);
  return static_cast<int>(std::ranges::count_if(
      _lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogWatch::Take(Log::Level level) {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> taken;
  std::erase_if(_lines, [&](const auto& line) {
    if (line.first == level) taken.push_back(line.second);
    return line.first == level;
  });
  return taken;
}

}  // namespace ember
