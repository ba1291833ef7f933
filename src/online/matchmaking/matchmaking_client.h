#pragma once

#include <functional>
#include <string>

#include "online/wire/master_records.h"
#include "platform/core/core.h"

namespace ember {

// The game's client of the master server: the profile, the rating, the players' progress, match
// statistics, and the search for a match, which falls back to bots. Lives on the persistent online
// object.
class MatchmakingClient final : public Component {
 public:
  // Seconds to wait for a match to start.
  static constexpr float FIND_GAME_TIMEOUT = 30.0f;

  // The last one made.
  static inline Ref<MatchmakingClient> Instance;

  // Fetches the rating into `GameData`; `then` runs once it is stored, and not on a failure.
  void GetUpdatedStatistics();
  void GetUpdatedStatistics(std::function<void()> then);
  void SendQuickMatchStatistics(const MMContainer::PlayerStatsQuick& stats);

  // A quick, rating or friends' host search: a room, or a fallback.
  void ConnectToServer();
  // A friends' guest, once the room's hand-over has arrived.
  void ConnectToCreatedRoom();
  void StopTimerForGameWithBots();
  // A local match against bots, on a map fit for the current mount.
  void GameWithBots();
  // Sets `GameData::CurrentMultiplayerLevel` to the map of that name, in the chosen style.
  static void SetupLevel(const std::string& name);

  std::string MasterURI;
  // This device hosts the friends' room.
  bool IsServer = false;
};

}  // namespace ember
