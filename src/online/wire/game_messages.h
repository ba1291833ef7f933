#pragma once

#include <algorithm>

#include "platform/storage/record.h"

// The payloads of a `Message`. Players are numbered 1 to 4, and a cell is row `X`, column `Y`.
// Reading checks types and that numbers are finite; whether they fit the match is the match's
// affair.
namespace ember {

// Of `MessageType::ID`: the receiver's number in the match.
struct MsgIntWrapper {
  int Number = 0;
  EMBER_FIELDS(Number)
};

// A player's card.
struct MsgPlayerInfo {
  NullableText PlGuid;
  int ID = 0;  // -1 in the card that a client sends about itself.
  NullableText Name;
  int Lvl = 0;
  int CurrentMountID = 0;
  int CurrentCharacterID = 0;
  int Rating = 0;
  int SpawnID = 0;
  EMBER_FIELDS(PlGuid, ID, Name, Lvl, CurrentMountID, CurrentCharacterID, Rating, SpawnID)
};

// A character's place in the world and its motion.
struct MsgUpdate {
  int ID = 0;
  float X = 0;
  float Y = 0;
  float Z = 0;
  float V = 0;  // Speed.
  int D = 0;    // A `ViewDirection`.
  EMBER_FIELDS(ID, X, Y, Z, V, D)
};

// A bomb laid at a place in the world.
struct MsgThrowBomb {
  int ID = 0;
  float X = 0;
  float Y = 0;
  float Z = 0;
  EMBER_FIELDS(ID, X, Y, Z)
};

// Never sent: every client works out its own explosions.
struct MsgExplosion {
  int ID = 0;
  NullableList<int> X;
  NullableList<int> Y;
  EMBER_FIELDS(ID, X, Y)
};

struct MsgDamageToPlayer {
  int Id1 = 0;  // Whose fire it was.
  int Id2 = 0;  // The victim.
  EMBER_FIELDS(Id1, Id2)
};

struct MsgPlayerDisconnected {
  int ID = 0;
  EMBER_FIELDS(ID)
};

// What the bonus block on a cell drops.
struct MsgBonusSpawn {
  int X = 0;
  int Y = 0;
  int B = 0;  // The kind of bonus.
  EMBER_FIELDS(X, Y, B)
};

struct MsgPlayerIsDead {
  int KillerID = 0;
  int DeadID = 0;
  EMBER_FIELDS(KillerID, DeadID)
};

struct MsgGameFinished {
  int WinnerID = 0;  // -1 for none.
  EMBER_FIELDS(WinnerID)
};

struct MsgPickUpBonus {
  int PlayerID = 0;
  int X = 0;
  int Y = 0;
  EMBER_FIELDS(PlayerID, X, Y)
};

struct MsgGameTimer {
  int T = 0;  // Seconds left.
  EMBER_FIELDS(T)
};

// The bomb rain: the free cells on the way to the server, the cells to bomb on the way back.
struct MsgApocalypceBombs {
  // The cells that both lists reach.
  size_t Count() const { return std::min(X.size(), Y.size()); }

  NullableList<int> X;
  NullableList<int> Y;
  EMBER_FIELDS(X, Y)
};

}  // namespace ember
