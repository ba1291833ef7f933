/*
 * Puts the master, resource and games services behind one HTTP server and gives clients the
 * settings to reach them. Serve runs on the web server's threads and picks the service by path;
 * master and resource messages are packed with the shared envelope key, while the games service
 * exchanges plain records. The current manner decides first whether a request is answered, held,
 * refused or given rubbish. One mutex covers Serve and the calls that read or change the same
 * state from outside.
 */
#include "stand_in_servers/stand_in_servers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/net/net_clock.h"
#include "platform/storage/files.h"
#include "platform/text/base64.h"

namespace ember {
namespace {

constexpr std::string_view kMasterPath = "/master";
constexpr std::string_view kResourcePath = "/resources";
constexpr std::string_view kGamesPath = "/games";
constexpr std::string_view kAvatarsPath = "/avatars/";

}  // namespace

StandInServers::StandInServers(StandInSettings settings)
    : _settings(std::move(settings)), _web(std::bind_front(&StandInServers::Serve, this)) {
  // The web server already listens by now, so a request may run Serve while this body does.
  const std::scoped_lock lock(_mutex);
  _gamesService.SetAvatars([this](const std::string& player) {
    return _web.Url(fmt::format("{}{}", kAvatarsPath, _avatars.FileFor(player)));
  });
}

// Lets go of the requests that silence is holding.
StandInServers::~StandInServers() { SetManner(Manner::Failing); }

OnlineSettings StandInServers::ClientSettings() const {
  OnlineSettings client = _settings.shared;
  client.masterUrl = _web.Url(kMasterPath);
  client.resourceUrl = _web.Url(kResourcePath);
  client.gamesServiceUrl = _web.Url(kGamesPath);
  return client;
}

void StandInServers::WriteConfig(const std::filesystem::path& file) const {
  const OnlineSettings client = ClientSettings();
  Json config;
  // The private key is raw bytes, which JSON text cannot hold as they are, so it goes in as
  // Base64.
  config["online"] = {{"masterUrl", client.masterUrl},
                      {"resourceUrl", client.resourceUrl},
                      {"gamesServiceUrl", client.gamesServiceUrl},
                      {"envelopeKey", client.envelopeKey},
                      {"protocolID", client.token.protocolId},
                      {"privateKey", ToBase64(client.token.privateKey)},
                      {"serverTimeout", client.token.timeoutSeconds}};
  if (!WriteFileAtomically(file, config.dump(2) + '\n')) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

void StandInServers::SetManner(Manner manner) {
  const std::scoped_lock lock(_mutex);
  _manner = manner;
  // Wakes all of them, since several requests may be held at once.
  _mannerChanged.notify_all();
}

std::vector<MMContainer::PlayerStatsQuick> StandInServers::StatisticsReceived() const {
  const std::scoped_lock lock(_mutex);
  return _master.results;
}

std::optional<MMContainer::PlayerProfile> StandInServers::Profile(const std::string& guid) const {
  const std::scoped_lock lock(_mutex);
  const auto found = _master.profiles.find(guid);
  if (found == _master.profiles.end()) return std::nullopt;
  return found->second;
}

void StandInServers::StoreProfile(const MMContainer::PlayerProfile& profile) {
  const std::scoped_lock lock(_mutex);
  _master.profiles[profile.Guid] = profile;
}

int StandInServers::TimesMapSent(const std::string& name) const {
  const std::scoped_lock lock(_mutex);
  return _resources.TimesSent(name);
}

std::string StandInServers::Serve(const WebServer::Request& request) {
  std::unique_lock lock(_mutex);
  // Waiting releases the mutex, so SetManner can get in; a held request then goes on under the new
  // manner.
  _mannerChanged.wait(lock, [this] { return _manner != Manner::Silent; });
  // The web server turns this exception, like the others thrown below, into status 400.
  if (_manner == Manner::Failing) throw std::runtime_error("out of order");
  // Goes out as a successful reply, so a client can only tell from the body that something is
  // wrong.
  if (_manner == Manner::Rubbish) return "<html>\xff{{";
  if (!request.isPut && request.path.starts_with(kAvatarsPath)) {
    return _avatars.Png(request.path.substr(kAvatarsPath.size()));
  }
  if (!request.isPut) return "Emberhoof stand-in servers\n";

  const Encryption key(_settings.shared.envelopeKey);
  if (request.path == kMasterPath) {
    const MasterMessage message = MasterMessage::UnpackFromString(request.body, key);
    // With a findGameDelay of 2, a search is answered after two seconds, and other requests are
    // served meanwhile because the wait releases the mutex. The manner is not checked again, so a
    // search that is cut short still goes on to its answer.
    if (message.MMType == MMType::FindGame) {
      // The end of the servers cuts it short.
      _mannerChanged.wait_for(lock, std::chrono::duration<float>(_settings.findGameDelay),
                              [this] { return _manner == Manner::Failing; });
    }
    return _master.Answer(message).Pack(key);
  }
  if (request.path == kResourcePath) {
    return _resources.Answer(ResourceMessage::UnpackFromString(request.body, key)).Pack(key);
  }
  if (request.path == kGamesPath) {
    return WriteRecord(_gamesService.Answer(ParseRecord<games::Sync>(request.body), NetNow()));
  }
  throw std::runtime_error("no such server");
}

}  // namespace ember
