/*
 * Answers map requests with the maps that a client lacks, and master requests for profiles,
 * searches, statistics and progress. PayloadFor picks the reply by the request's type, and Answer
 * sends it back under that same type. Ratings are not stored: they are worked out at each request
 * from the recorded results and from what the game server saw. A search goes on to the game server
 * with a map chosen from the folder that ResourceServer reads.
 */
#include "stand_in_servers/master_server.h"

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace ember {
namespace {

constexpr int kFirstRating = 1000;
constexpr int kRatingForWin = 25;
constexpr int kRatingForDefeat = -10;

}  // namespace

ResourceMessage ResourceServer::Answer(const ResourceMessage& request) {
  const auto held = request.RM.As<RMMultiplayerLevelsUpdate>().Levels;
  std::vector<LevelContentData> maps = Maps();
  // Name and version must both match for a map to be left out. Any difference counts, so the
  // folder's version is sent even if the client's is newer.
  std::erase_if(maps, [&](const LevelContentData& map) {
    return std::ranges::any_of(held, [&](const LevelContentData& other) {
      return other.name == map.name && other.version == map.version;
    });
  });
  // Counted before the move below empties `maps`.
  for (const LevelContentData& map : maps) ++_sent[map.name];
  return {request.RMType, RMMultiplayerLevelsUpdate{std::move(maps)}};
}

int ResourceServer::TimesSent(const std::string& name) const {
  const auto found = _sent.find(name);
  return found == _sent.end() ? 0 : found->second;
}

std::vector<LevelContentData> ResourceServer::Maps() const {
  std::vector<LevelContentData> maps;
  std::error_code missing;
  // With an error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(_folder, missing)) {
    if (entry.path().extension() != ".json") continue;
    try {
      maps.push_back(LevelContentData::Parse(ReadFile(entry.path()).value_or("")));
    } catch (const std::exception& error) {
      // A bad file costs only itself; the others are still served.
      Log::Warning("{} is not served: {}", entry.path().string(), error.what());
    }
  }
  // Directory order is unspecified, so sorting is what makes a seed choose the same maps again.
  // Names compare as text: "10" comes before "2".
  std::ranges::sort(maps, {}, &LevelContentData::name);
  return maps;
}

MasterServer::MasterServer(const StandInSettings& settings, const ResourceServer& maps,
                           GameServer& games)
    : _settings(settings), _maps(maps), _games(games), _random(settings.seed) {}

MasterMessage MasterServer::Answer(const MasterMessage& request) {
  return {request.MMType, PayloadFor(request)};
}

Payload MasterServer::PayloadFor(const MasterMessage& request) {
  switch (request.MMType) {
    case MMType::GetPlayerProfile: {
      const auto found = profiles.find(request.MM.As<MMContainer::GetPlayerProfile>().Guid);
      return found == profiles.end() ? Payload() : Payload(found->second);
    }
    case MMType::AddOrUpdatePlayerProfile: {
      const auto profile = request.MM.As<MMContainer::PlayerProfile>();
      // Replaces the whole profile, so the last update wins.
      profiles[profile.Guid] = profile;
      return {};
    }
    case MMType::FindGame:
      // A map is drawn for each search, but it is used only if a new room opens; a waiting room
      // keeps its own.
      return _games.FindRoom(request.MM.As<MMContainer::FindGame>(), ChooseMap());
    case MMType::GetStatistics:
      return RatingOf(request.MM.As<MMContainer::GetStatistics>().GUID);
    case MMType::Progress:
      return AllProgress();
    case MMType::PlayerStatsQuick: {
      const auto& result = results.emplace_back(request.MM.As<MMContainer::PlayerStatsQuick>());
      Log::Info("Statistics received: {}", WriteRecord(result));
      return {};
    }
    default:
      throw std::runtime_error("unknown kind of request");
  }
}

MMContainer::PlayerStatsRating MasterServer::RatingOf(const std::string& guid) const {
  constexpr int kLongestMatch = 3600;
  MMContainer::PlayerStatsRating stats{.Guid = guid, .Rating = kFirstRating};
  for (const auto& result : results) {
    if (result.Guid != guid) continue;
    ++(result.Result ? stats.Wins : stats.Loses);
    // The time comes from the client, so each record is held within bounds: 9000 counts as 3600
    // and -5 as 0.
    stats.TotalTime += std::clamp(result.TotalTime, 0, kLongestMatch);
  }
  // The rating follows what the game server saw of rating matches, not what clients report.
  for (const bool won : _games.RatedResults(guid)) {
    // A win and then a defeat give 1000, 1025, 1015. The floor applies at each step, so order
    // matters: from 5, a defeat and then a win end at 25, not 20.
    stats.Rating = std::max(stats.Rating + (won ? kRatingForWin : kRatingForDefeat), 0);
  }
  return stats;
}

MMContainer::Progress MasterServer::AllProgress() const {
  // The lists run in parallel, one index for one player, so each profile must add to all of them.
  auto progress = MMContainer::Progress::OfSize(0);
  for (const auto& [guid, profile] : profiles) {
    progress.Name.push_back(profile.Name);
    progress.LastLevel.push_back(profile.Lvl);
    progress.LastMount.push_back(profile.CurrentMountID);
    progress.LastCharacter.push_back(profile.CurrentCharacterID);
  }
  return progress;
}

int MasterServer::ChooseMap() {
  // A fixed map is taken as it is, without a look at whether the folder holds it.
  if (_settings.mapId) return *_settings.mapId;
  std::vector<int> ids;
  for (const LevelContentData& map : _maps.Maps()) {
    // File names count from 1 and ids from 0, so "7" gives 6. A name that is no number, or is
    // below 1, is passed over.
    const int number = ParseNumber<int>(map.name).value_or(0);
    if (number > 0) ids.push_back(number - 1);
  }
  // Every client has the first map built in.
  return ids.empty() ? 0 : ids[_random.Next() % ids.size()];
}

}  // namespace ember
