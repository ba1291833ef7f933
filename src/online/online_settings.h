#pragma once

#include <string>

#include "platform/net/connect_token.h"

namespace ember {

class Config;
class Engine;

// The "online" section of the configuration. An empty address means that there is no such server.
struct OnlineSettings {
  // Throws, with a line for the player, if a setting is unusable.
  static OnlineSettings FromConfig(const Config& config);
  static OnlineSettings Current();

  std::string masterUrl;
  std::string resourceUrl;
  std::string gamesServiceUrl;
  std::string leaderboardId;
  std::string envelopeKey;
  // What is agreed with the game server; the addresses, sequence and client id are left to fill.
  netcode::TokenOrder token;
};

// Provides `Http`, `Reachability` and `GamesService`. The engine must have its `Config` and
// `DataFolder`. Throws as `FromConfig` does.
void ProvideOnlineServices(Engine& engine);

}  // namespace ember
