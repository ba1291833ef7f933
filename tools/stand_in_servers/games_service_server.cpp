/*
 * Answers a client's sync with a fresh view of the service, and does its work inside that call,
 * with no thread or timer of its own. Answer first unseats silent players, then refreshes the
 * caller's account, drops acknowledged mail, carries out a new order and builds the view. Accounts
 * are not erased, so the ids kept in rooms and boards can be looked up with at(). Nothing here
 * takes a lock, so calls must come one at a time.
 */
#include "stand_in_servers/games_service_server.h"

#include <algorithm>

#include "platform/crypto/guid.h"

namespace ember {
namespace {

using games::Verb;

constexpr double kLongestSilence = 10;
constexpr int kRanksShown = 10;

}  // namespace

games::View GamesServiceServer::Answer(const games::Sync& sync, double now) {
  const std::string& id = sync.Me.Id;
  if (id.empty()) throw std::runtime_error("nobody is signing in");
  // The caller is swept like the others, as its heardAt is renewed only later: after a silence of
  // 11 it has lost its seat, even within the same run.
  for (const auto& [other, account] : _accounts) {
    if (now - account.heardAt > kLongestSilence) Leave(other);
  }

  Account& account = _accounts[id];
  // A different Run starts the account afresh. With the old `obeyed` kept, a run that counts from
  // 1 again would have its orders ignored.
  if (account.run != sync.Run) {
    Leave(id);
    account = {.run = sync.Run};
  }
  account.player = sync.Me;
  if (_avatarOf) account.player.AvatarUrl = _avatarOf(id);
  account.heardAt = now;
  // Mail goes out again in each view until the client acknowledges its number, so a lost answer
  // loses no message.
  std::erase_if(account.mail, [&](const auto& mail) { return mail.Number <= sync.LastMessage; });
  // A repeated sync does not repeat its order: with `obeyed` at 4, number 4 is passed over and 5
  // is carried out. Numbers must start above 0.
  if (sync.Number > account.obeyed) {
    account.obeyed = sync.Number;
    Obey(id, sync.Order);
  }

  games::View view = ViewFor(id, now);
  // Outside the check above, so a repeated sync still gets its scores.
  if (sync.Order.Do == Verb::LoadScores) view.Scores = ScoresFor(id, sync.Order.Subject);
  return view;
}

void GamesServiceServer::Obey(const std::string& player, const games::Command& command) {
  const auto& [verb, subject, value] = command;
  // Gives up the old seat even if the acceptance then fails, so nobody sits in two rooms. It must
  // precede the lookups below, since Leave may erase the room that `own` or `named` would point
  // to.
  if (verb == Verb::CreateRoom || verb == Verb::Accept || verb == Verb::LeaveRoom) Leave(player);
  Room* const own = RoomOf(player);
  const auto named = _rooms.find(subject);

  if (verb == Verb::CreateRoom) {
    const std::string id = NewGuid();
    // The value counts opponents, not seats: with 4 seats at most, 7 becomes 3 opponents and 4
    // seats. With 0 the room is full as soon as its creator sits down.
    const auto opponents = std::clamp<std::int64_t>(value, 0, _mostSeats - 1);
    Seat(player, _rooms[id] = {id, static_cast<size_t>(opponents + 1)});
  } else if (verb == Verb::Invite && own && !own->connected && _accounts.contains(subject)) {
    own->invited.insert(subject);
  } else if ((verb == Verb::Accept || verb == Verb::Decline) && named != _rooms.end()) {
    // The erasure both checks the invitation and uses it up; a Decline ends there.
    if (named->second.invited.erase(player) && verb == Verb::Accept) Seat(player, named->second);
  } else if (verb == Verb::SendToAll && own) {
    for (const std::string& member : own->members) {
      Account& receiver = _accounts.at(member);
      if (member != player) receiver.mail.push_back({++receiver.mailCount, player, subject});
    }
  } else if (verb == Verb::ReportScore) {
    // A first score goes in as it is, so a negative one is not beaten by a default of 0. Later
    // ones only raise it: 30 and then 20 stays 30.
    std::int64_t& best = _boards[subject].try_emplace(player, value).first->second;
    best = std::max(best, value);
  }
}

void GamesServiceServer::Seat(const std::string& player, Room& room) {
  room.members.push_back(player);
  room.connected = room.members.size() == room.seats;
  // Invitations left over would otherwise let more players in than there are seats.
  if (room.connected) room.invited.clear();
}

void GamesServiceServer::Leave(const std::string& player) {
  Room* const room = RoomOf(player);
  if (!room) return;
  // A room that is still filling has no use without its host.
  const bool dissolves = !room->connected && room->members.front() == player;
  std::erase(room->members, player);
  // Erases by a copy of the id, since the original lies inside the room being destroyed.
  if (dissolves || room->members.empty()) _rooms.erase(std::string(room->id));
}

GamesServiceServer::Room* GamesServiceServer::RoomOf(const std::string& player) {
  for (auto& [id, room] : _rooms) {
    if (std::ranges::count(room.members, player)) return &room;
  }
  return nullptr;
}

std::vector<games::Participant> GamesServiceServer::Describe(const auto& ids) const {
  std::vector<games::Participant> players;
  for (const std::string& id : ids) players.push_back(_accounts.at(id).player);
  return players;
}

games::View GamesServiceServer::ViewFor(const std::string& player, double now) {
  games::View view{.You = player, .Messages = _accounts.at(player).mail};
  for (const auto& [id, account] : _accounts) {
    if (id != player && now - account.heardAt <= kLongestSilence) {
      view.Online.push_back(account.player);
    }
  }
  for (const auto& [id, room] : _rooms) {
    // The first member is the host. The index is valid because a room that loses its last member
    // is erased.
    if (room.invited.contains(player)) view.Invitations.push_back({id, Describe(room.members)[0]});
  }
  if (const Room* room = RoomOf(player)) {
    view.Joined = {room->id, static_cast<int>(room->seats), room->connected,
                   Describe(room->members), Describe(room->invited)};
  }
  return view;
}

std::vector<games::Score> GamesServiceServer::ScoresFor(const std::string& player,
                                                        const std::string& board) {
  std::vector<games::Score> scores;
  for (const auto& [id, value] : _boards[board])
    scores.push_back({0, _accounts.at(id).player, value});
  // Equal scores keep the order of the player ids and still get ranks of their own.
  std::ranges::stable_sort(scores, std::greater(), &games::Score::Value);
  int rank = 0;
  for (games::Score& score : scores) score.Rank = ++rank;
  // Ranks are given before this cut, so a player in 14th place sees the first ten and its own row,
  // still marked 14.
  std::erase_if(scores, [&](const games::Score& score) {
    return score.Rank > kRanksShown && score.Player.Id != player;
  });
  return scores;
}

}  // namespace ember
