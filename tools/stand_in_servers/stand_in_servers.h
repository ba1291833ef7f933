#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "stand_in_servers/avatars.h"
#include "stand_in_servers/games_service_server.h"
#include "stand_in_servers/master_server.h"
#include "stand_in_servers/web_server.h"

namespace ember {

// The master, resource and game servers and the games service, in memory on free loopback ports.
// They listen from construction to destruction, on their own threads, and need no engine.
class StandInServers {
 public:
  // What the HTTP servers do with a request.
  enum class Manner { Normal, Failing, Rubbish, Silent };

  explicit StandInServers(StandInSettings settings = {});
  ~StandInServers();

  // What a client needs in order to use these servers: as settings, and as a file for `--config`.
  OnlineSettings ClientSettings() const;
  void WriteConfig(const std::filesystem::path& file) const;

  // The rest is for tests.
  void Impair(const Impairment& impairment) { _gameServer.Impair(impairment); }
  // Drops every room without a word; new ones can be opened.
  void CrashGameServer() { _gameServer.Crash(); }
  void SetManner(Manner manner);
  std::vector<MMContainer::PlayerStatsQuick> StatisticsReceived() const;
  // Each time a winner spoke of its own hit or death after it was told of its victory.
  std::vector<std::string> ReportsAfterVictory() { return _gameServer.ReportsAfterVictory(); }
  std::optional<MMContainer::PlayerProfile> Profile(const std::string& guid) const;
  void StoreProfile(const MMContainer::PlayerProfile& profile);
  int TimesMapSent(const std::string& name) const;

 private:
  std::string Serve(const WebServer::Request& request);

  const StandInSettings _settings;
  GameServer _gameServer{_settings};
  ResourceServer _resources{_settings.mapsFolder};

  mutable std::mutex _mutex;  // Guards the manner, what the resources sent, and the two below.
  std::condition_variable _mannerChanged;
  Manner _manner = Manner::Normal;
  MasterServer _master{_settings, _resources, _gameServer};
  GamesServiceServer _gamesService{_settings.players};
  const Avatars _avatars;

  WebServer _web;
};

}  // namespace ember
