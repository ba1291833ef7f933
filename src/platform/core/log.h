#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

// The log, on standard error. Safe to use from any thread.
namespace ember::Log {

// A fault is an exception that the engine had to catch: always a defect in the game.
enum class Level { Debug, Info, Warning, Error, Fault };

void SetLevel(Level lowest);
bool Wants(Level level);
void Write(Level level, std::string_view text);

template <class... Args>
void Format(Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (Wants(level)) Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Debug, format, std::forward<Args>(args)...);
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Error, format, std::forward<Args>(args)...);
}

// Logs the exception that is being handled as a fault.
void CurrentFault(std::string_view where);

// Hears every line from `lowest` up for as long as it lives, on the thread that logs it.
class Listener {
 public:
  using Handler = std::function<void(Level, std::string_view)>;

  Listener(Level lowest, Handler handler);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

  const Level lowest;
  const Handler handler;
};

}  // namespace ember::Log
