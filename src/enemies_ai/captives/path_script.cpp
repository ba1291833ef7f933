/*
 * Turns a text script into a sequence of walks for a captive. The loader hands the current level's
 * script name to the follower, which reads the asset and then, in a single routine, parses a line,
 * waits for its command to finish and goes on to the next. A command waits until the movement
 * controller allows the move, starts it, and waits for the end signal. A line that no parser knows
 * ends the script there.
 */
#include "enemies_ai/captives/path_script.h"

#include <charconv>

#include "game_state/catalogue/levels.h"
#include "game_state/game_data.h"
#include "platform/storage/assets.h"

namespace ember {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

struct DirectionWords {
  ViewDirection direction;
  std::string_view name;
  std::string_view english;
  std::string_view russian;
};

// In the order in which they are looked for.
constexpr std::array<DirectionWords, 4> kWords{{{ViewDirection::Left, "Left", "left", "лево"},
                                                {ViewDirection::Right, "Right", "right", "право"},
                                                {ViewDirection::Up, "Up", "up", "верх"},
                                                {ViewDirection::Down, "Down", "down", "низ"}}};

// The first number that follows two spaces, or "на" between them. 1 without one that fits.
int ReadDistance(std::string_view line) {
  // In "right  3" the space at index 5 opens the two-space lead, and the digit after it gives 3.
  // "right 3", with one space, matches neither lead and gives 1.
  for (size_t at = line.find(' '); at != kNowhere; at = line.find(' ', at + 1)) {
    for (const std::string_view lead : {" на ", "  "}) {
      if (!line.substr(at).starts_with(lead)) continue;
      const std::string_view rest = line.substr(at + lead.size());
      if (rest.empty() || rest.front() < '0' || rest.front() > '9') continue;
      // `from_chars` leaves the value alone when the number does not fit, so 99999999999 gives 1
      // as well.
      std::int32_t distance = 1;
      std::from_chars(rest.data(), rest.data() + rest.size(), distance);
      return distance;
    }
  }
  return 1;
}

}  // namespace

Routine MoveCaptiveCommand::Apply(Ref<Captive> captive) {
  const Ref<MovementController> mover = captive->Get<MovementController>();
  bool finished = false;
  // Declared after `finished`, so it is destroyed before the flag that the handler writes to.
  const Entity listener;
  // The handler has to be in place before the move ends, or the second loop below would wait for
  // ever.
  mover->FinishReached.Subscribe(listener, [&finished] {
    Log::Debug("Finished");
    finished = true;
  });

  while (!mover->CanMove(Direction, Distance) || captive->IsDead()) co_await NextFrame{};
  captive->Get<BaseRotationController>()->LookAt(Direction);
  mover->Move(Direction, Distance);
  while (!finished) co_await NextFrame{};
  Log::Debug("Executed {}", ToString());
  co_await NextFrame{};
}

std::string MoveCaptiveCommand::ToString() const {
  const auto words = std::ranges::find(kWords, Direction, &DirectionWords::direction);
  return fmt::format("Move {} ({})", words == kWords.end() ? "None" : words->name, Distance);
}

std::unique_ptr<ICaptivePathCommand> MoveCaptiveParser::Parse(std::string_view line) const {
  Log::Debug("execute: {}", line);
  // The first entry found wins, wherever its word stands: "up, then left" is read as Left. The
  // Russian words are stems, so "право" is found in both "вправо" and "направо".
  for (const DirectionWords& words : kWords) {
    if (line.find(words.english) == kNowhere && line.find(words.russian) == kNowhere) continue;
    return std::make_unique<MoveCaptiveCommand>(words.direction,
                                                static_cast<float>(ReadDistance(line)));
  }
  return nullptr;
}

std::unique_ptr<ICaptivePathCommand> CaptivePathUtils::Parse(std::string_view line) {
  static const MoveCaptiveParser moves;
  static const std::array<const ICaptivePathParser*, 1> parsers{&moves};
  for (const ICaptivePathParser* parser : parsers) {
    if (auto command = parser->Parse(line)) return command;
  }
  return nullptr;
}

void CaptiveFollowPath::Apply() {
  std::optional<std::string> script = Assets::Read(fmt::format("levels/paths/{}.txt", resource));
  if (!script) return Log::Error("There is no captive path '{}'", resource);
  // The text moves into the routine's own frame, since the routine goes on after this call has
  // returned.
  StartRoutine(Execute(std::move(*script)));
}

Routine CaptiveFollowPath::Execute(std::string script) {
  int number = 1;
  // For "up\ndown", 7 characters long, the lines start at 0 and 3. The second finds no line break,
  // so `end` is 7 and `start` becomes 8, which ends the loop.
  for (size_t start = 0; start <= script.size(); ++number) {
    const size_t end = std::min(script.find('\n', start), script.size());
    // The line is a temporary string, so a command must not keep a view of it.
    const auto command = CaptivePathUtils::Parse(script.substr(start, end - start));
    if (!command) {
      Log::Error("Captive path '{}', line {}: no parser matched", resource, number);
      co_return;
    }
    // `command` has to live in this frame until its routine is over, as that routine reads its
    // members.
    co_await command->Apply(Get<Captive>());
    start = end + 1;
  }
  Log::Debug("No more commands");
}

void CaptivePathLoader::Start() {
  const Ref<CaptiveFollowPath> follower = Get<CaptiveFollowPath>();
  const auto level = GameData::CurrentLevel();
  if (!follower || !level) return;
  follower->resource = level->captiveResource;
  follower->Apply();
}

}  // namespace ember
