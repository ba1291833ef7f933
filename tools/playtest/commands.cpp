/*
 * Carries out one line of text as a command to the driver and answers in JSON. The line is
 * consumed from left to right, so each command must read its arguments in the order in which they
 * are written. The two commands that play by themselves answer with a tally; the others go through
 * one chain of comparisons and answer with an empty object. Bad input ends in `CommandFailed`.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/autoplay/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/overview.h"
#include "playtest/short_cuts.h"

namespace ember {
namespace {

// The words of a command, taken from left to right.
class Words {
 public:
  explicit Words(std::string_view line) : _stream{std::string(line)} {}

  template <class T>
  T Next(std::optional<T> fallback = std::nullopt) {
    // The fallback serves only when nothing is left: a word that is there but malformed still
    // fails below.
    if ((_stream >> std::ws).eof() && fallback) return *fallback;
    T value{};
    // Reading stops at the first character that does not fit: as an int, "2.5" gives 2 and leaves
    // ".5" for the next call.
    if (!(_stream >> value)) throw CommandFailed("an argument is missing or malformed");
    return value;
  }

  Vec2 NextPoint() {
    const auto x = Next<float>();
    return {x, Next<float>()};
  }

  // Keeps the spaces inside, so a label or a file name may have several words. Empty if nothing is
  // left.
  std::string Rest() {
    std::string rest;
    std::getline(_stream >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream _stream;
};

Key KeyNamed(const std::string& name) {
  static const std::map<std::string, Key> keys{
      {"Up", Key::Up},       {"Down", Key::Down},          {"Left", Key::Left},
      {"Right", Key::Right}, {"Space", Key::Space},        {"Escape", Key::Escape},
      {"Enter", Key::Enter}, {"Backspace", Key::Backspace}};
  const auto found = keys.find(name);
  if (found == keys.end()) throw CommandFailed("there is no key " + name);
  return found->second;
}

Json ToJson(const MonkeyTally& tally) {
  return {{"lowest_coins", tally.lowestCoins},
          {"lowest_gems", tally.lowestGems},
          {"scenes", tally.scenes},
          {"dead_ends", tally.deadEnds}};
}

Json ToJson(const AutoplayTally& tally) {
  // Made an array at the start, so that a run without a hurt gives [] and not null.
  Json hurt = Json::array();
  // Each pair is the row, then the column.
  for (const NavigationCell cell : tally.hurtAt) hurt.push_back({cell.x, cell.y});
  return {{"hearts_lost", tally.heartsLost},
          {"hurt_at", hurt},
          {"revives", tally.revives},
          {"coins_found", tally.coinsFound},
          {"seconds", RoundToInt(tally.seconds)}};
}

void RunPlainCommand(Driver& driver, const std::string& command, Words& words) {
  constexpr float kDefaultPatience = 10;
  if (command == "state") return;
  if (command == "wait") return driver.Wait(words.Next<float>());
  if (command == "tap") return driver.Tap(words.Rest());
  if (command == "type") return driver.Type(words.Rest());
  if (command == "until") {
    const auto scene = words.Next<std::string>();
    return driver.Until(scene, words.Next<float>(kDefaultPatience));
  }
  if (command == "drag") {
    // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // so two reads within one call could swap the points.
    const Vec2 from = words.NextPoint();
    return driver.Drag(from, words.NextPoint());
  }
  if (command == "key") {
    const Key key = KeyNamed(words.Next<std::string>());
    return driver.Press(key, words.Next<float>(0.0f));
  }
  if (command == "hold" || command == "release") {
    // Sends a single event, so a key that is held stays down until a later command releases it.
    return Use<Input>().Push(KeyEvent{KeyNamed(words.Next<std::string>()), command == "hold"});
  }
  if (command == "level" || command == "map") {
    const auto name = words.Next<std::string>();
    const int mount = words.Next<int>(0);
    return command == "level" ? EnterLevel(driver, name, mount) : EnterMapFile(driver, name, mount);
  }
  if (command == "match") return EnterMatch(driver, words.Next<int>(0));
  if (command == "shot" || command == "overview") {
    const std::string file = words.Rest();
    const Picture picture = command == "shot" ? driver.Snapshot() : TakeOverview(driver);
    if (!picture.SavePng(file)) throw CommandFailed("cannot write " + file);
    return;
  }
  throw CommandFailed("there is no command " + command);
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  Words words(line);
  // There is no fallback here, so an empty line fails as a missing argument.
  const auto command = words.Next<std::string>();
  if (command == "autoplay") {
    const auto seconds = words.Next<float>();
    const std::string skill = words.Rest();
    // The whole remainder is compared: "autoplay 60" plays with full skill, "autoplay 60 person"
    // as a person, and any further word is refused before play begins.
    if (!skill.empty() && skill != "person") throw CommandFailed("there is no player " + skill);
    const AutoplaySkill who = skill.empty() ? AutoplaySkill::Full : AutoplaySkill::Person;
    return {{"autoplay", ToJson(Autoplay(driver, seconds, who))}};
  }
  if (command == "monkey") return {{"monkey", ToJson(RunMonkey(driver, words.Next<float>()))}};
  RunPlainCommand(driver, command, words);
  return Json::object();
}

}  // namespace ember
