#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/wire/envelopes.h"
#include "online/wire/game_messages.h"
#include "platform/core/random.h"
#include "stand_in_servers/stand_in_settings.h"

namespace ember {

// The game server's rules for one match: who plays, what is relayed, the clock, the bomb rain and
// the winner. Players go by their number in the match.
class StandInMatch {
 public:
  using Send = std::function<void(int player, const Message&)>;

  // How a match ended, by the players' ids. Nobody wins when the last ones fall together.
  struct Outcome {
    std::optional<std::string> winner;
    std::vector<std::string> defeated;
  };

  StandInMatch(const StandInSettings& settings, std::uint64_t seed, Send send);

  // Throws if the payload is malformed.
  void Receive(int player, const Message& message, double now);
  void Leave(int player);
  void Update(double now);

  bool HasStarted() const { return _startedAt.has_value(); }
  int PlayerCount() const { return static_cast<int>(_players.size()); }
  // Once, when the match has ended.
  std::optional<Outcome> TakeOutcome() { return std::exchange(_outcome, std::nullopt); }
  // What the winner said of its own hits and death after it was told of its victory, as lines for
  // people; each once.
  std::vector<std::string> TakeLateReports() { return std::exchange(_lateReports, {}); }

 private:
  struct Player {
    MsgPlayerInfo card;
    bool alive = true;
    bool askedForRain = false;  // Has sent its free cells.
  };

  void Join(int player, MsgPlayerInfo card, double now);
  void Broadcast(const Message& message, int except = 0) const;
  void LookForWinner();
  void TellTheClock(double now);
  bool RainFalls(double now) const;
  void Rain();
  void NoteLateReport(int player, const Message& message, double now);

  const StandInSettings& _settings;
  RandomGenerator _random;
  Send _send;
  std::map<int, Player> _players;
  std::vector<std::string> _departed;  // Those who left a match under way.
  std::optional<Outcome> _outcome;
  std::optional<double> _startedAt;
  bool _finished = false;
  std::optional<double> _finishedAt;  // Taken at the next update.
  int _winner = 0;
  int _secondsTold = 0;
  MsgApocalypceBombs _freeCells;
  std::optional<double> _firstAskedAt;
  std::vector<std::string> _lateReports;
  int _drops = 0;
  double _nextDropAt = 0;
};

}  // namespace ember
