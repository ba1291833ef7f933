#pragma once

#include "platform/net/address.h"
#include "platform/storage/record.h"

namespace ember {

// Where a game server listens.
struct IPPort {
  NullableText IP;
  int Port = 0;
  EMBER_FIELDS(IP, Port)
};

// The payloads of a `MasterMessage`.
namespace MMContainer {

struct PlayerProfile {
  NullableText Guid;
  NullableText PlayServicesID;
  NullableText Name;
  NullableText LastUpdateDate;  // In UTC, as `FormatDate` writes it.
  int Lvl = 0;                  // Campaign levels completed in a row.
  int CurrentMountID = 0;
  int CurrentCharacterID = 0;
  int Coins = 0;
  int Gems = 0;
  EMBER_FIELDS(Guid, PlayServicesID, Name, LastUpdateDate, Lvl, CurrentMountID, CurrentCharacterID,
               Coins, Gems)
};

struct GetPlayerProfile {
  NullableText Guid;
  EMBER_FIELDS(Guid)
};

// The reply to `GetStatistics`.
struct PlayerStatsRating {
  NullableText Guid;
  int Wins = 0;
  int Loses = 0;
  int TotalTime = 0;
  int Rating = 0;
  EMBER_FIELDS(Guid, Wins, Loses, TotalTime, Rating)
};

struct GetStatistics {
  NullableText GUID;
  EMBER_FIELDS(GUID)
};

struct FindGame {
  NullableText Guid;
  int MountID = 0;
  int GameType = 0;  // A `GameTypes`.
  EMBER_FIELDS(Guid, MountID, GameType)
};

// The reply to `FindGame`, which a host also hands to its friends.
struct Room {
  void Validate() const;
  std::string MapName() const;
  // Throws if there is no endpoint, or one that is not a numeric address with a port.
  std::vector<NetAddress> Addresses() const;

  NullableText RoomGuid;
  int MapID = 0;
  NullableList<IPPort> Endpoints;
  int NumOfPlayers = 0;
  int TmpNumOfPlayers = 0;
  int State = 0;
  int AvrRating = 0;
  int League = 0;
  int GameType = 0;
  EMBER_FIELDS(RoomGuid, MapID, Endpoints, NumOfPlayers, TmpNumOfPlayers, State, AvrRating, League,
               GameType)
};

// Every player's progress, a list for each column. The request leaves them null.
struct Progress {
  static Progress OfSize(size_t players);
  // The players that all four lists reach.
  size_t Count() const;

  NullableList<NullableText> Name;
  NullableList<int> LastLevel;
  NullableList<int> LastMount;
  NullableList<int> LastCharacter;
  EMBER_FIELDS(Name, LastLevel, LastMount, LastCharacter)
};

// One finished match.
struct PlayerStatsQuick {
  NullableText Guid;
  Time::Date Date;
  bool Result = false;  // Won.
  int Kills = 0;
  int MountID = 0;
  int TotalTime = 0;  // Seconds played.
  EMBER_FIELDS(Guid, Date, Result, Kills, MountID, TotalTime)
};

// The protocol has these too, but the client neither sends nor reads them.

struct GetPlayerProfileByPlayServicesID {
  NullableText PlayServicesID;
  EMBER_FIELDS(PlayServicesID)
};

struct PlayerCon {
  bool Connected = false;
  NullableText PlayerGuid;
  NullableText RoomGuid;
  int MountRarity = 0;
  EMBER_FIELDS(Connected, PlayerGuid, RoomGuid, MountRarity)
};

struct StartGame {
  NullableText RoomGuid;
  NullableList<NullableText> PlayersGuids;
  NullableList<int> MountsRarity;
  EMBER_FIELDS(RoomGuid, PlayersGuids, MountsRarity)
};

struct Statistics {
  NullableText PlayerGUID;
  int GameType = 0;
  int Kills = 0;
  bool IsDead = false;
  int MatchTime = 0;
  EMBER_FIELDS(PlayerGUID, GameType, Kills, IsDead, MatchTime)
};

}  // namespace MMContainer
}  // namespace ember
