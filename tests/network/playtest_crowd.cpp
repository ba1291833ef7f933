/*
 * Drives several copies of the game as child processes, sending each a text command and reading
 * one line of JSON back. Everything goes through Step, which keeps the copies in step and stores
 * each one's latest answer; Until, Tap and the other helpers decide from those stored answers. A
 * hung copy is left out of the exchange and keeps its old answer until GoOn.
 */
#include "network/playtest_crowd.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace ember {
namespace {

constexpr double kStep = 0.25;
// A person takes this long to see what has appeared, and an opening panel has settled by then.
constexpr double kLookingTime = 0.6;

// Without a configuration path the option is left out altogether, which is how a test runs a game
// without servers.
std::vector<std::string> Command(const std::filesystem::path& data,
                                 const std::filesystem::path& config) {
  std::vector<std::string> command{ChildProcess::Built("playtest"), "--realtime", "--data-dir",
                                   data.string()};
  if (!config.empty()) command.insert(command.end(), {"--config", config.string()});
  return command;
}

}  // namespace

PlaytestCrowd::Game::Game(std::string name, const std::filesystem::path& config)
    : name(std::move(name)), process(Command(folder.Path(), config)) {}

PlaytestCrowd::PlaytestCrowd(const std::vector<std::string>& names,
                             const std::filesystem::path& config) {
  for (const std::string& name : names) _games.emplace_back(name, config);
}

PlaytestCrowd::~PlaytestCrowd() {
  for (Game& game : _games) {
    // A stopped process cannot end by itself, so it is resumed before Finish waits for its exit
    // code.
    if (game.hung) GoOn(game.name);
    EXPECT_EQ(game.process.Finish(), 0) << game.name << " ended badly";
  }
}

PlaytestCrowd::Game& PlaytestCrowd::Member(const std::string& who) {
  // The cast only takes away the const added by as_const for the shared lookup; the game itself is
  // not const here.
  return const_cast<Game&>(std::as_const(*this).Member(who));
}

const PlaytestCrowd::Game& PlaytestCrowd::Member(const std::string& who) const {
  const auto found = std::ranges::find(_games, who, &Game::name);
  if (found == _games.end()) throw std::logic_error("no such game: " + who);
  return *found;
}

// An empty name sends the command to all; otherwise the others wait one step, so that their time
// moves on too.
void PlaytestCrowd::Step(const std::string& who, const std::string& command) {
  const std::string idle = fmt::format("wait {}", kStep);
  for (Game& game : _games) {
    if (!game.hung) game.process.WriteLine(who.empty() || game.name == who ? command : idle);
  }
  // Answers are read only after every command is written, so the games work at the same time
  // instead of taking turns. Each game owes exactly one line per command; reading from a hung one
  // would block.
  for (Game& game : _games) {
    if (game.hung) continue;
    const auto line = game.process.ReadLine();
    if (!line) throw std::runtime_error(game.name + " has stopped answering");
    game.last = ParseJson(*line);
    // Faults fail the test, while errors are only printed.
    for (const auto& fault : game.last["faults"]) ADD_FAILURE() << game.name << ": " << fault;
    for (const auto& error : game.last["errors"]) std::cerr << game.name << ": " << error << "\n";
  }
}

Json PlaytestCrowd::Do(const std::string& who, const std::string& command) {
  Step(who, command);
  const Json& answer = Member(who).last;
  if (!answer.value("ok", false)) {
    ADD_FAILURE() << who << " could not " << command << ": " << answer.value("why", "")
                  << "\nwhere the game answered " << answer.dump();
  }
  return answer;
}

void PlaytestCrowd::DoAll(const std::string& command) { Step({}, command); }

// Checks the stored answer before stepping, so a condition that already holds costs no time. The
// limit counts the waits asked for, not the wall clock: 1 second means four steps and five checks,
// the last one after the loop. All games step, so the condition may look at others too.
bool PlaytestCrowd::Until(const std::string& who, const std::function<bool(const Json&)>& holds,
                          double seconds) {
  for (double waited = 0; waited < seconds; waited += kStep) {
    if (holds(Member(who).last)) return true;
    Step({}, fmt::format("wait {}", kStep));
  }
  return holds(Member(who).last);
}

bool PlaytestCrowd::UntilButton(const std::string& who, const std::string& button, double seconds) {
  return Until(
      who, [&](const Json& answer) { return HasButton(answer, button); }, seconds);
}

bool PlaytestCrowd::UntilScene(const std::string& who, const std::string& scene, double seconds) {
  return Until(
      who, [&](const Json& answer) { return answer.value("scene", "") == scene; }, seconds);
}

// A button may be listed and go again: the answer that loads a scene lists its buttons before the
// scene has started, and a match's countdown then takes them away. A person taps one that is still
// there once they have looked.
bool PlaytestCrowd::Tap(const std::string& who, const std::string& button, double seconds) {
  // A button that vanished during the look is waited for again. The limit applies to the looks and
  // anew to each wait, so the whole can take longer than the given seconds.
  for (double waited = 0; waited <= seconds; waited += kLookingTime) {
    if (!UntilButton(who, button, seconds)) return false;
    Step({}, fmt::format("wait {}", kLookingTime));
    if (HasButton(Member(who).last, button)) return Do(who, "tap " + button).value("ok", false);
  }
  return false;
}

bool PlaytestCrowd::TapAll(const std::string& button, double seconds) {
  for (const Game& game : _games) {
    if (!UntilButton(game.name, button, seconds)) return false;
  }
  // One look serves all, then the taps go out in a single step, so that the games act together. A
  // refused tap gives false without the failure that Do would add.
  Step({}, fmt::format("wait {}", kLookingTime));
  DoAll("tap " + button);
  return std::ranges::all_of(_games, [](const Game& game) { return game.last.value("ok", false); });
}

void PlaytestCrowd::Hang(const std::string& who) {
  Game& game = Member(who);
  // Step has read every answer before it returns, so none is outstanding here and commands still
  // match answers after GoOn.
  game.process.Send(SIGSTOP);
  game.hung = true;
}

void PlaytestCrowd::GoOn(const std::string& who) {
  Game& game = Member(who);
  game.process.Send(SIGCONT);
  game.hung = false;
}

void PlaytestCrowd::ToMenu() {
  for (const char* command : {"until character_selection_enter 20", "tap confirm", "wait 1",
                              "tap confirm", "until menu 20", "wait 1"}) {
    // DoAll does not check the answers; a step that went wrong shows in the scene check below.
    DoAll(command);
  }
  for (const Game& game : _games) EXPECT_EQ(game.last.value("scene", ""), "menu") << game.name;
}

bool PlaytestCrowd::HasButton(const Json& answer, const std::string& button) {
  return answer.contains("buttons") &&
         std::count(answer["buttons"].begin(), answer["buttons"].end(), button) > 0;
}

bool PlaytestCrowd::ShowsText(const Json& answer, const std::string& text) {
  // The whole entry must match, so "00:02" is not found inside a longer text.
  return answer.contains("texts") &&
         std::count(answer["texts"].begin(), answer["texts"].end(), text) > 0;
}

}  // namespace ember
