/*
 * Sends each line to standard error and to the listeners, each with its own lowest level. One
 * shared state holds them all under one mutex. The lowest of all these levels is kept in `wanted`,
 * so that Format can drop a line before building its text.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace ember::Log {
namespace {

struct State {
  State() {
    logger.set_pattern("%T.%e %L %v");
    logger.set_level(spdlog::level::debug);
  }

  // With Info printed and one listener at Debug this gives Debug. Call it with the mutex held,
  // after each change of a level or listener.
  void UpdateWanted() {
    Level lowest = printed;
    for (const Listener* listener : listeners) lowest = std::min(lowest, listener->lowest);
    wanted = lowest;
  }

  // Recursive, because handlers run under the lock and may log something themselves.
  std::recursive_mutex mutex;
  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<const Listener*> listeners;
  Level printed = Level::Info;
  // Atomic because Wants reads it without the lock.
  std::atomic<Level> wanted = Level::Info;
};

State& Shared() {
  static State state;
  return state;
}

// Indexed by Level, so the order must match that enum.
constexpr std::array kBackendLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                    spdlog::level::err, spdlog::level::critical};

}  // namespace

void SetLevel(Level lowest) {
  const std::scoped_lock lock(Shared().mutex);
  Shared().printed = lowest;
  Shared().UpdateWanted();
}

bool Wants(Level level) { return level >= Shared().wanted; }

void Write(Level level, std::string_view text) {
  State& state = Shared();
  const std::scoped_lock lock(state.mutex);
  if (level >= state.printed) state.logger.log(kBackendLevels[static_cast<size_t>(level)], text);
  for (const Listener* listener : state.listeners) {
    if (level >= listener->lowest) listener->handler(level, text);
  }
}

void CurrentFault(std::string_view where) {
  try {
    // Rethrows the current exception to learn its type, so this may only be called while one is
    // being handled; otherwise the program terminates.
    throw;
  } catch (const std::exception& error) {
    Format(Level::Fault, "Fault in {}: {}", where, error.what());
  } catch (...) {
    Format(Level::Fault, "Fault in {}", where);
  }
}

Listener::Listener(Level lowest, Handler handler) : lowest(lowest), handler(std::move(handler)) {
  const std::scoped_lock lock(Shared().mutex);
  Shared().listeners.push_back(this);
  Shared().UpdateWanted();
}

Listener::~Listener() {
  const std::scoped_lock lock(Shared().mutex);
  std::erase(Shared().listeners, this);
  Shared().UpdateWanted();
}

}  // namespace ember::Log
