#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game_state/catalogue/levels.h"
#include "online/wire/envelopes.h"
#include "online/wire/master_records.h"
#include "platform/core/core.h"
#include "platform/net/bytes.h"

namespace ember {

class HttpCall;

// The game's client of the master server: the profile, the rating, the players' progress, match
// statistics, and the search for a match, which falls back to bots. Lives on the persistent online
// object.
class MatchmakingClient final : public Component {
 public:
  // One row of the players' progress list.
  struct ProgressRecord {
    std::string Name;
    int LastLevel = 0;
    int LastMount = 0;
    int LastCharacter = 0;
  };

  using ProfileCallback = std::function<void(const std::optional<MMContainer::PlayerProfile>&)>;

  // Seconds to wait for a match to start.
  static constexpr float FIND_GAME_TIMEOUT = 30.0f;

  // The last one made.
  static inline Ref<MatchmakingClient> Instance;
  // Raised once the host has its friends' room to hand over.
  static inline PerBoot<Signal<>> OnRoomWithFriendsCreated;

  // Gives nothing after any failure, and for a player that the server does not know.
  Routine GetProfileCoroutine(ProfileCallback cb);
  void GetProfile(ProfileCallback cb);
  Routine AddOrUpdateProfileCoroutine();
  void AddOrUpdateProfile();
  // Pushes the profile, then refreshes the rating and the progress list.
  Routine UpdateInfo();

  // Fetches the rating into `GameData`; `then` runs once it is stored, and not on a failure.
  void GetUpdatedStatistics();
  void GetUpdatedStatistics(std::function<void()> then);
  void SendQuickMatchStatistics(const MMContainer::PlayerStatsQuick& stats);

  // A quick, rating or friends' host search: a room, or a fallback.
  void ConnectToServer();
  // A friends' guest, once the room's hand-over has arrived.
  void ConnectToCreatedRoom();
  void StopTimerForGameWithBots();
  // Forgets a room request that is still out, for a player who has left the search.
  void StopSearch();
  // A local match against bots, on a map fit for the current mount.
  void GameWithBots();
  void Disconnect();
  // Leaves whatever match or search is under way.
  void FallToMenu(bool loadMenuScene);
  // Sets `GameData::CurrentMultiplayerLevel` to the map of that name, in the chosen style, and
  // returns it.
  static MultiplayerLevelInfo SetupLevel(const std::string& name);
  // A 0-based map number that suits the league, or -1 for a league that does not exist.
  static int ChooseGameLevel(int league);

  std::string MasterURI;
  // This device hosts the friends' room.
  bool IsServer = false;
  Bytes RoomWithFriendsInfoForSend;
  Bytes RoomWithFriendsInfoReceived;
  // The last room found, for inspection.
  std::string RoomGuid;
  std::string RoomIP;
  int RoomPort = 0;
  // Grows with each progress reply.
  std::vector<ProgressRecord> GlobalPlayersProgress;

 protected:
  void OnCreate() override;

 private:
  HttpCall Ask(MMType type, const Payload& payload) const;
  Routine GetStatistics(std::function<void(const MMContainer::PlayerStatsRating&)> cb);
  Routine GetProgress(std::function<void(const MMContainer::Progress&)> cb);
  Routine SendQuickMatchStats(MMContainer::PlayerStatsQuick stats);
  Routine FindRoom(std::string guid);
  Routine FindGameTimeout();
  // Remembers the room, points the game-server client at it and connects. Throws if it cannot.
  void EnterRoom(const MMContainer::Room& room);
  void FallBack();
  // At quit there is no frame left to wait in.
  void UploadBeforeQuit();
};

// Logs a failed request as an error, but only as a trace where no server is configured: that is
// how the game is meant to run without one.
void LogRequestFailure(const std::string& url, const HttpCall& call);

// The local profile, as the master server keeps it.
MMContainer::PlayerProfile CreateProfile();
// Takes a profile from the master server into the local state; one with a negative balance is
// refused whole, with an error.
void SaveProfile(const MMContainer::PlayerProfile& profile);

}  // namespace ember
