/*
 * Declares an in-memory games service whose clients reach it through Answer alone, sending an
 * order and getting back a view. Accounts, rooms and boards refer to players by id, so a change to
 * an account shows at once wherever the player is described.
 */
#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/services/games_protocol.h"

namespace ember {

// The server behind `GamesService`: who is online, invitations, rooms and leaderboards. It believes
// whoever a client says it is.
class GamesServiceServer {
 public:
  explicit GamesServiceServer(int mostSeats) : _mostSeats(mostSeats) {}

  games::View Answer(const games::Sync& sync, double now);
  // Gives each player the address of a picture.
  void SetAvatars(std::function<std::string(const std::string& player)> addressOf) {
    _avatarOf = std::move(addressOf);
  }

 private:
  struct Account {
    games::Participant player;
    std::string run;
    // The highest order number carried out in this run.
    int obeyed = 0;
    double heardAt = 0;
    std::vector<games::RoomMessage> mail;
    // Counts on when mail is erased, so that no number is used twice in a run.
    int mailCount = 0;
  };

  struct Room {
    std::string id;
    size_t seats = 0;
    // Set when the last seat is taken, and kept when members leave later.
    bool connected = false;
    // In order of arrival, the host first while the room fills.
    std::vector<std::string> members;
    std::set<std::string> invited;
  };

  void Obey(const std::string& player, const games::Command& command);
  void Seat(const std::string& player, Room& room);
  void Leave(const std::string& player);
  Room* RoomOf(const std::string& player);
  games::View ViewFor(const std::string& player, double now);
  std::vector<games::Participant> Describe(const auto& ids) const;
  std::vector<games::Score> ScoresFor(const std::string& player, const std::string& board);

  int _mostSeats;
  std::function<std::string(const std::string&)> _avatarOf;
  std::map<std::string, Account> _accounts;
  std::map<std::string, Room> _rooms;
  std::map<std::string, std::map<std::string, std::int64_t>> _boards;
};

}  // namespace ember
