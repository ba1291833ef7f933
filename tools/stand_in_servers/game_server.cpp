/*
 * Keeps a list of rooms that one background thread updates pass after pass, while callers on other
 * threads look for places, read results, change the impairment or drop all rooms. A single mutex
 * guards the rooms, the results and the impairment. A finished match flows from the room's update
 * through Rate into win and loss lists per player, from which RatedResults hands out copies.
 * Between passes the thread waits on the sockets with the mutex free, so callers get their turn.
 */
#include "stand_in_servers/game_server.h"

#include <algorithm>
#include <iterator>

#include "game_state/catalogue/mounts.h"
#include "game_state/game_types.h"
#include "platform/core/log.h"
#include "platform/crypto/guid.h"
#include "platform/net/net_clock.h"

namespace ember {
namespace {

constexpr int kTickMilliseconds = 5;

}  // namespace

// The thread starts here. As the member declared last, it finds the others built, and it is
// destroyed first: std::jthread asks it to stop and joins it.
GameServer::GameServer(const StandInSettings& settings)
    : _settings(settings),
      _random(settings.seed),
      _thread(std::bind_front(&GameServer::Run, this)) {}

MMContainer::Room GameServer::FindRoom(const MMContainer::FindGame& request, int mapId) {
  const std::scoped_lock lock(_mutex);
  const bool open = GameTypes{request.GameType} != GameTypes::WithFriends;
  // The first room in order of opening that suits and still has a place wins. A WithFriends
  // request matches none and gets a new room.
  for (const auto& room : _rooms) {
    const bool suits = open && room->Info().GameType == request.GameType;
    if (suits && room->Reserve(request.Guid, NetNow())) return room->Info();
  }
  const MMContainer::Room info{.RoomGuid = NewGuid(),
                               .MapID = mapId,
                               .NumOfPlayers = _settings.players,
                               .League = ExtUtils::GetLeague(request.MountID),
                               .GameType = request.GameType};
  GameRoom& room =
      *_rooms.emplace_back(std::make_shared<GameRoom>(_settings, info, _random.Next()));
  // Still under the lock, so that no other search can take the place first.
  room.Reserve(request.Guid, NetNow());
  Log::Info("Opened a room on port {} with map {}", room.Socket().Local().port, info.MapName());
  return room.Info();
}

std::vector<bool> GameServer::RatedResults(const std::string& guid) {
  const std::scoped_lock lock(_mutex);
  const auto found = _ratedResults.find(guid);
  return found == _ratedResults.end() ? std::vector<bool>() : found->second;
}

std::vector<std::string> GameServer::ReportsAfterVictory() {
  const std::scoped_lock lock(_mutex);
  return _reportsAfterVictory;
}

void GameServer::Impair(const Impairment& impairment) {
  const std::scoped_lock lock(_mutex);
  _impairment = impairment;
}

void GameServer::Crash() {
  const std::scoped_lock lock(_mutex);
  // A room that Run is waiting on lives until Run lets go of its own copy of the list.
  _rooms.clear();
}

void GameServer::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(_mutex);
    for (const auto& room : _rooms) {
      room->Update(_impairment, NetNow());
      Rate(*room);
      std::ranges::move(room->TakeLateReports(), std::back_inserter(_reportsAfterVictory));
    }
    // Comes after the outcome and the late reports are taken, or those of a room's last update
    // would be lost with it.
    std::erase_if(_rooms, [](const auto& room) { return room->IsAbandoned(); });
    const auto rooms = _rooms;
    lock.unlock();

    std::vector<const UdpSocket*> sockets;
    for (const auto& room : rooms) sockets.push_back(&room->Socket());
    UdpSocket::WaitForAny(sockets, kTickMilliseconds);
  }
}

// Under the same lock as the room's update, so that the winner, told of the victory, finds the new
// rating at the master server.
void GameServer::Rate(GameRoom& room) {
  // Taking the outcome empties it in the room, so a match counts once although this runs on every
  // pass.
  const std::optional<StandInMatch::Outcome> outcome = room.TakeOutcome();
  if (!outcome || GameTypes{room.Info().GameType} != GameTypes::Rating) return;
  if (outcome->winner) _ratedResults[*outcome->winner].push_back(true);
  for (const std::string& guid : outcome->defeated) _ratedResults[guid].push_back(false);
}

}  // namespace ember
