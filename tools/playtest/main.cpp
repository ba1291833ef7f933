// The real game, driven from a pipe; see docs/playtest.md.

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <nlohmann/json.hpp>

#include "playtest/commands.h"
#include "playtest/report.h"

namespace ember {
namespace {

// Answers one command; false if it failed.
bool Answer(Driver& driver, const std::string& line) {
  // A failed command still gets an answer with the state of the game. CommandFailed alone is
  // turned into one; other exceptions leave through Play() and end the program in main().
  Json answer{{"ok", true}};
  try {
    answer.update(RunCommand(driver, line));
  } catch (const CommandFailed& failure) {
    answer = {{"ok", false}, {"why", failure.what()}};
  }
  answer.update(ReportState(driver));
  // The replace handler substitutes invalid UTF-8 where dump() would otherwise throw, and
  // std::endl flushes, so that a reader waiting at the pipe gets its answer at once.
  std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  return answer["ok"] == true;
}

bool Play(const DriverOptions& options) {
  // Atomic, so that the listener may clear it from whichever thread logs.
  std::atomic<bool> sound = true;
  // Outlives the driver, to hear of faults while the game quits.
  const Log::Listener faults(Log::Level::Fault,
                             [&](Log::Level, std::string_view) { sound = false; });
  {
    Driver driver(options);
    // A failed command does not end the session; the end of the input does. Blank lines get no
    // answer.
    for (std::string line; std::getline(std::cin, line);) {
      if (line.find_first_not_of(" \t\r") != std::string::npos && !Answer(driver, line))
        sound = false;
    }
  }
  return sound;
}

int Main(int argc, char** argv) {
  DriverOptions options;
  std::pair size{options.size.x, options.size.y};
  int hoursLater = 0;
  bool verbose = false;
  CLI::App app("Plays Emberhoof without a window, a command a line");
  app.add_option("--data-dir", options.dataFolder,
                 "Where the game saves; by default a fresh folder");
  app.add_option("--config", options.configFile, "Settings to lay over the built-in ones");
  app.add_option("--seed", options.seed);
  app.add_option("--size", size, "WIDTHxHEIGHT")->delimiter('x')->check(CLI::Range(16, 8192));
  app.add_option("--fps", options.fps)->check(CLI::Range(1, 1000));
  app.add_flag("--realtime", options.realTime, "Follow the wall clock, for talking to servers");
  app.add_option("--hours-later", hoursLater, "Set the date forward")->check(CLI::Range(0, 100000));
  app.add_flag("--verbose", verbose, "Log traces too");
  app.add_flag("--record", options.recordsPlay, "Record each level's play into the data folder");
  // Returns from Main() here for --help or a bad option, before anything is booted.
  CLI11_PARSE(app, argc, argv);
  options.size = {size.first, size.second};
  options.later = std::chrono::hours(hoursLater);
  if (verbose) Log::SetLevel(Log::Level::Debug);
  // 0 only if every command succeeded and no fault was logged, quitting included.
  return Play(options) ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  try {
    return ember::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
