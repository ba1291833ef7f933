#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/child_process.h"

namespace ember {

// Copies of the game in their own playtest processes on the wall clock, each with its own data
// folder. They all step together, so that none falls silent to the servers while another is busy.
class PlaytestCrowd {
 public:
  // Without a configuration file, the game has no servers.
  PlaytestCrowd(const std::vector<std::string>& names, const std::filesystem::path& config);
  ~PlaytestCrowd();

  // One runs the command while the others wait a moment. Gives its answer.
  Json Do(const std::string& who, const std::string& command);
  // The same for several at once.
  void DoAll(const std::string& command);
  // Steps them all until the answer of `who` fits, for at most `seconds`.
  [[nodiscard]] bool Until(const std::string& who, const std::function<bool(const Json&)>& holds,
                           double seconds = 30);
  // Shown, enabled and not covered.
  [[nodiscard]] bool UntilButton(const std::string& who, const std::string& button,
                                 double seconds = 30);
  [[nodiscard]] bool UntilScene(const std::string& who, const std::string& scene,
                                double seconds = 30);
  // Waits until the button is there and a moment longer, as a person would, then taps it.
  [[nodiscard]] bool Tap(const std::string& who, const std::string& button, double seconds = 30);
  // All of them at once.
  [[nodiscard]] bool TapAll(const std::string& button, double seconds = 30);

  // Stops one as a device that hangs (SIGSTOP), and steps the others without it until it goes on.
  void Hang(const std::string& who);
  void GoOn(const std::string& who);

  // From the first start to the main menu.
  void ToMenu();
  const Json& Last(const std::string& who) const { return Member(who).last; }

  static bool HasButton(const Json& answer, const std::string& button);
  static bool ShowsText(const Json& answer, const std::string& text);

 private:
  struct Game {
    Game(std::string name, const std::filesystem::path& config);

    std::string name;
    TemporaryFolder folder;
    ChildProcess process;
    Json last;
    bool hung = false;
  };

  Game& Member(const std::string& who);
  const Game& Member(const std::string& who) const;
  // Sends each its command, then reads every answer.
  void Step(const std::string& who, const std::string& command);

  std::deque<Game> _games;
};

}  // namespace ember
