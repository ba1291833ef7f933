#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "online/online_settings.h"
#include "platform/storage/assets.h"
#include "platform/storage/config.h"

namespace ember {

// How the stand-in servers behave. Times are in seconds.
struct StandInSettings {
  int players = 4;  // Of a match, and of a friends' room.
  int matchSeconds = 120;
  float countdownSeconds = 3.5f;  // From the start of a match until its clock runs.
  float rainInterval = 1.5f;
  // The rain goes on this long after the winner is told, as a server may let it.
  float rainAfterEnd = 0;
  std::uint64_t seed = 1;

  std::filesystem::path mapsFolder = Assets::Folder() / "levels/arenas";
  std::optional<int> mapId;  // Without one, each room draws one of the maps that are served.

  std::string gameServerIp = "127.0.0.1";  // Or "::1".
  // Real seconds that the master holds a search open before it answers, as while a room forms.
  float findGameDelay = 0;
  // Only the keys and the protocol id are used.
  OnlineSettings shared = OnlineSettings::FromConfig(Config());
};

}  // namespace ember
