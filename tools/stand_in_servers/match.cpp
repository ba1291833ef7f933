#include "stand_in_servers/match.h"

#include <algorithm>
#include <numeric>

#include "platform/core/log.h"

namespace ember {
namespace {

// The rain thickens until someone is hit.
constexpr size_t kBombsInFirstDrop = 3;
constexpr size_t kMostBombsInADrop = 24;
// Past the countdown's length, how long the rain waits for a device that has not asked: one that
// hangs never will.
constexpr double kRainPatience = 1;
// A report may cross the news of the victory on the way.
constexpr double kCrossingNews = 0.5;

}  // namespace

StandInMatch::StandInMatch(const StandInSettings& settings, std::uint64_t seed, Send send)
    : _settings(settings), _random(seed), _send(std::move(send)) {}

void StandInMatch::Receive(int player, const Message& message, double now) {
  using enum MessageType;
  if (message.MsgType == PlayerInfo) return Join(player, message.Msg.As<MsgPlayerInfo>(), now);
  if (!HasStarted() || !_players.contains(player)) return;
  NoteLateReport(player, message, now);
  switch (message.MsgType) {
    case MessageType::Update:
    case ThrowBomb:
    case DamageToPlayer:
      return Broadcast(message, player);
    case BonusSpawn:
    case PickBonus:
      // The sender waits for its echo, so that everyone sees these in the same order.
      return Broadcast(message);
    case PLayerIsDead:
      _players[player].alive = false;
      return LookForWinner();
    case ApocalypceBombs:
      if (_freeCells.Count() == 0) _freeCells = message.Msg.As<MsgApocalypceBombs>();
      if (!_firstAskedAt) _firstAskedAt = now;
      _players[player].askedForRain = true;
      return;
    default:
      return;
  }
}

void StandInMatch::Leave(int player) {
  const auto leaving = _players.find(player);
  if (leaving == _players.end()) return;
  if (HasStarted()) _departed.push_back(leaving->second.card.PlGuid);
  _players.erase(leaving);
  Broadcast({MessageType::PlayerDisconnected, MsgPlayerDisconnected{player}});
  if (HasStarted()) LookForWinner();
}

void StandInMatch::Update(double now) {
  if (!HasStarted()) return;
  if (_finished && !_finishedAt) _finishedAt = now;
  if (!_finished) TellTheClock(now);
  if (RainFalls(now) && now >= _nextDropAt) {
    _nextDropAt = now + _settings.rainInterval;
    Rain();
  }
}

// Each second once, down to zero.
void StandInMatch::TellTheClock(double now) {
  if (_secondsTold <= _settings.matchSeconds &&
      now >= *_startedAt + _settings.countdownSeconds + _secondsTold) {
    Broadcast({MessageType::GameTimer, MsgGameTimer{_settings.matchSeconds - _secondsTold++}});
  }
}

// A device still counting down would drop what falls meanwhile, and its field would part from the
// others': each device asks once its countdown and clock are over, and the rain waits for all that
// are connected, but only about as long as a countdown.
bool StandInMatch::RainFalls(double now) const {
  if (_freeCells.Count() == 0) return false;
  if (_finishedAt && now >= *_finishedAt + _settings.rainAfterEnd) return false;
  const bool allAsked =
      std::ranges::all_of(_players, [](const auto& entry) { return entry.second.askedForRain; });
  return allAsked || now >= *_firstAskedAt + _settings.countdownSeconds + kRainPatience;
}

void StandInMatch::Join(int player, MsgPlayerInfo card, double now) {
  if (HasStarted() || _players.contains(player)) return;
  card.ID = player;
  _send(player, {MessageType::ID, MsgIntWrapper{player}});
  for (const auto& [id, other] : _players) _send(player, {MessageType::PlayerInfo, other.card});
  Broadcast({MessageType::PlayerInfo, card});
  _players[player] = {std::move(card)};
  if (PlayerCount() < _settings.players) return;
  _startedAt = now;
  Broadcast({MessageType::StartGame});
}

void StandInMatch::Broadcast(const Message& message, int except) const {
  for (const auto& [id, player] : _players) {
    if (id != except) _send(id, message);
  }
}

void StandInMatch::LookForWinner() {
  const auto alive = [](const auto& entry) { return entry.second.alive; };
  if (_finished || std::ranges::count_if(_players, alive) > 1) return;
  _finished = true;
  Outcome outcome{.defeated = _departed};
  for (const auto& [id, player] : _players) {
    if (!player.alive) outcome.defeated.push_back(player.card.PlGuid);
  }
  // Only the winner is told: a client takes any winner for itself.
  if (const auto winner = std::ranges::find_if(_players, alive); winner != _players.end()) {
    outcome.winner = winner->second.card.PlGuid;
    _winner = winner->first;
    _send(winner->first, {MessageType::GameFinished, MsgGameFinished{winner->first}});
  }
  _outcome = std::move(outcome);
}

void StandInMatch::Rain() {
  std::vector<size_t> cells(_freeCells.Count());
  std::iota(cells.begin(), cells.end(), 0);
  const size_t count = std::min({kBombsInFirstDrop + _drops++, kMostBombsInADrop, cells.size()});
  MsgApocalypceBombs drop;
  for (size_t i = 0; i < count; ++i) {
    std::swap(cells[i], cells[i + _random.Next() % (cells.size() - i)]);
    drop.X.push_back(_freeCells.X[cells[i]]);
    drop.Y.push_back(_freeCells.Y[cells[i]]);
  }
  Broadcast({MessageType::ApocalypceBombs, drop});
}

// A winner that still reports a hit or its death has been hurt after its victory.
void StandInMatch::NoteLateReport(int player, const Message& message, double now) {
  if (player != _winner || !_finishedAt || now < *_finishedAt + kCrossingNews) return;
  const bool aboutItself = (message.MsgType == MessageType::DamageToPlayer &&
                            message.Msg.As<MsgDamageToPlayer>().Id2 == player) ||
                           (message.MsgType == MessageType::PLayerIsDead &&
                            message.Msg.As<MsgPlayerIsDead>().DeadID == player);
  if (!aboutItself) return;
  std::string report = fmt::format("player {}, {:.1f} s after it was told of its victory, sent {}",
                                   player, now - *_finishedAt, NameOf(message.MsgType));
  Log::Warning("{}", report);
  _lateReports.push_back(std::move(report));
}

}  // namespace ember
