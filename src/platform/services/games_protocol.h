#pragma once

#include "platform/storage/record.h"

// What `GamesService` and its server say to each other. A client PUTs a `Sync` a few times a second
// and gets a `View` back, both as plain JSON. Each can be repeated without harm.
namespace ember::games {

struct Participant {
  std::string Id;
  std::string DisplayName;  // Empty if there is none.
  std::string AvatarUrl;    // Likewise.
  EMBER_FIELDS(Id, DisplayName, AvatarUrl)
};

struct Invitation {
  std::string Id;  // The room's.
  Participant Inviter;
  EMBER_FIELDS(Id, Inviter)
};

struct Room {
  std::string Id;
  int Seats = 0;
  bool Connected = false;            // Every seat has been taken once.
  std::vector<Participant> Members;  // The host first, oneself included.
  std::vector<Participant> Invited;
  EMBER_FIELDS(Id, Seats, Connected, Members, Invited)
};

struct Score {
  int Rank = 0;
  Participant Player;
  std::int64_t Value = 0;
  EMBER_FIELDS(Rank, Player, Value)
};

struct RoomMessage {
  int Number = 0;  // Counts up for each receiver.
  std::string Sender;
  std::string Data;  // Base64.
  EMBER_FIELDS(Number, Sender, Data)
};

// What each takes is in brackets.
enum class Verb {
  Nothing,
  CreateRoom,  // (Value: the most opponents)
  Invite,      // (Subject: a player)
  Accept,      // (Subject: an invitation)
  Decline,     // (Subject: an invitation)
  LeaveRoom,
  SendToAll,    // (Subject: Base64)
  ReportScore,  // (Subject: a leaderboard, Value)
  LoadScores,   // (Subject: a leaderboard)
};

struct Command {
  Verb Do = Verb::Nothing;
  std::string Subject;
  std::int64_t Value = 0;
  EMBER_FIELDS(Do, Subject, Value)
};

struct Sync {
  Participant Me;
  std::string Run;  // New with each start of the game.
  int Number = 0;   // Counts the commands of a run: the server obeys each number once.
  Command Order;
  int LastMessage = 0;  // The server forgets messages up to this one.
  EMBER_FIELDS(Me, Run, Number, Order, LastMessage)
};

// All that the player can see, once the command has been obeyed.
struct View {
  void Validate() const {
    if (You.empty()) throw std::runtime_error("the reply is not the games service's");
  }

  std::string You;
  std::vector<Participant> Online;  // The others.
  std::vector<Invitation> Invitations;
  std::optional<Room> Joined;
  std::vector<RoomMessage> Messages;
  std::vector<Score> Scores;  // After `LoadScores`: the best, and the player's own.
  EMBER_FIELDS(You, Online, Invitations, Joined, Messages, Scores)
};

}  // namespace ember::games
