#pragma once

#include <map>

#include "online/wire/envelopes.h"
#include "online/wire/levels_update.h"
#include "stand_in_servers/game_server.h"

namespace ember {

// Hands out the map files of a folder, as they are at the time of asking.
class ResourceServer {
 public:
  explicit ResourceServer(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The maps that the client lacks, or holds in another version.
  ResourceMessage Answer(const ResourceMessage& request);
  std::vector<LevelContentData> Maps() const;
  // How many times a map of that name was sent.
  int TimesSent(const std::string& name) const;

 private:
  std::filesystem::path _folder;
  std::map<std::string, int> _sent;
};

// Profiles, ratings and the search for a room. `Answer` throws for a request that it cannot read.
class MasterServer {
 public:
  MasterServer(const StandInSettings& settings, const ResourceServer& maps, GameServer& games);

  MasterMessage Answer(const MasterMessage& request);

  std::map<std::string, MMContainer::PlayerProfile> profiles;
  std::vector<MMContainer::PlayerStatsQuick> results;

 private:
  Payload PayloadFor(const MasterMessage& request);
  MMContainer::PlayerStatsRating RatingOf(const std::string& guid) const;
  MMContainer::Progress AllProgress() const;
  int ChooseMap();

  const StandInSettings& _settings;
  const ResourceServer& _maps;
  GameServer& _games;
  RandomGenerator _random;
};

}  // namespace ember
