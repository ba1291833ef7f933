/*
 * Reads the "online" section of the configuration into one checked struct and sets up the network
 * services from it. Each helper takes one kind of setting and calls `Config::Reject` on a bad
 * value; the code after that call counts on it not returning. `Current` reads the running `Config`
 * again on each call, so nothing here is cached.
 */
#include "online/online_settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/net/seal.h"
#include "platform/services/games_service.h"
#include "platform/storage/config.h"
#include "platform/storage/data_folder.h"
#include "platform/text/base64.h"
#include "platform/text/strings.h"

namespace ember {
namespace {

// `least` and `most` bound the decoded length, not the length of the text. Equal bounds demand an
// exact size, as for the private key, and the message then drops "at most".
Bytes Base64Setting(const Config& config, std::string_view path, size_t least, size_t most) {
  const auto bytes = FromBase64(config.String(path));
  if (!bytes || bytes->size() < least || bytes->size() > most) {
    config.Reject(
        path, fmt::format("must be Base64 of {}{} bytes", least < most ? "at most " : "", most));
  }
  return *bytes;
}

// Only 0 is refused here; a negative number passes.
int SecondsSetting(const Config& config, std::string_view path) {
  if (config.Int(path) == 0) config.Reject(path, "must not be 0");
  return config.Int(path);
}

// An `int` could not hold the upper half of the range, hence the raw JSON: 4294967295 passes,
// while 4294967296, -1 and 1.0 are refused.
std::uint32_t ProtocolSetting(const Config& config, std::string_view path) {
  const Json& value = config.Value(path);
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > UINT32_MAX) {
    config.Reject(path, "must be an unsigned 32-bit number");
  }
  return value.get<std::uint32_t>();
}

// Empty for no server; else a web address, and never one that reads files or speaks another
// protocol.
std::string UrlSetting(const Config& config, std::string_view path) {
  const std::string url = config.String(path);
  // Without "://", `find` gives `npos` and the scheme is the whole text, so "localhost" fails the
  // size test below.
  const std::string_view scheme = std::string_view(url).substr(0, url.find("://"));
  const bool web = scheme.size() < url.size() &&
                   (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https"));
  // An empty address also makes `web` false, so it has to leave before that check.
  if (url.empty()) return url;
  if (!web) config.Reject(path, "must be an http:// or https:// address");
  if (const auto fault = UrlFault(url)) {
    config.Reject(path,
                  fmt::format("must be an http:// or https:// address with a host ({})", *fault));
  }
  return url;
}

std::string KeySetting(const Config& config, std::string_view path) {
  const std::string key = config.String(path);
  // With a signed `char`, a byte such as 0xC3 would be negative and pass.
  const auto isAscii = [](unsigned char c) { return c < 0x80; };
  if (key.empty() || !std::ranges::all_of(key, isAscii)) config.Reject(path, "must be ASCII text");
  return key;
}

}  // namespace

OnlineSettings OnlineSettings::FromConfig(const Config& config) {
  using netcode::kKeySize;
  return {.masterUrl = UrlSetting(config, "online.masterUrl"),
          .resourceUrl = UrlSetting(config, "online.resourceUrl"),
          .gamesServiceUrl = UrlSetting(config, "online.gamesServiceUrl"),
          .leaderboardId = config.String("online.leaderboardId"),
          .envelopeKey = KeySetting(config, "online.envelopeKey"),
          .token = {
              .protocolId = ProtocolSetting(config, "online.protocolID"),
              .privateKey = Base64Setting(config, "online.privateKey", kKeySize, kKeySize),
              .expirySeconds = SecondsSetting(config, "online.expirySeconds"),
              .timeoutSeconds = SecondsSetting(config, "online.serverTimeout"),
              .userData = Base64Setting(config, "online.userData", 0, netcode::kUserDataSize),
          }};
}

OnlineSettings OnlineSettings::Current() { return FromConfig(Use<Config>()); }

void ProvideOnlineServices(Engine& engine) {
  // Read first, so that a bad setting throws before any of the services is in the engine.
  const OnlineSettings settings = OnlineSettings::Current();
  engine.Emplace<Http>();
  engine.Emplace<Reachability>(
      std::vector{settings.masterUrl, settings.resourceUrl, settings.gamesServiceUrl});
  engine.Emplace<GamesService>(settings.gamesServiceUrl,
                               Use<DataFolder>().Path() / "games-account");
}

}  // namespace ember
