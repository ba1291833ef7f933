/*
 * Checks that online settings refuse a malformed address as they are read, naming the key and the
 * complaint, and keep a good one as written.
 */
#include "online/online_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/storage/config.h"
#include "platform/storage/files.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(OnlineSettingsTest, AServerAddressIsAWebAddressOrNone) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "online.json";
  // Each call rewrites the same file with a single key under "online" and reads it afresh, so no
  // case sees the one before. A refusal leaves as an exception from FromConfig.
  const auto settingsWith = [&](std::string_view key, std::string_view url) {
    const Json overlay = {{"online", {{key, url}}}};
    EXPECT_TRUE(WriteFileAtomically(file, overlay.dump()));
    return OnlineSettings::FromConfig(Config(file));
  };
  // Each is refused with what it lacks; none is taken to fail at every request later.
  const std::pair<const char*, const char*> bad[] = {
      {"file:///etc/passwd", "http://"},
      {"gopher://127.0.0.1:70/", "http://"},
      {"ftp://host/a", "http://"},
      {"127.0.0.1:8080/master", "http://"},
      {"httpx://host", "http://"},
      {"://host", "http://"},
      {"http://", "with a host"},
      {"https://", "with a host"},
      {"http://[::1", "with a host"},
      {"http:///master", "with a host"},
      {"http://:8080/master", "with a host"},
      {"http://?x=1", "with a host"},
      {"http://host:99999/", "with a host"},
  };
  // Every key goes through the whole table, and the message must quote that key, so a check
  // missing for one of them shows up.
  for (const char* key : {"masterUrl", "resourceUrl", "gamesServiceUrl"}) {
    for (const auto& [url, complaint] : bad) {
      EXPECT_THAT([&] { settingsWith(key, url); },
                  ThrowsMessage<std::runtime_error>(
                      AllOf(HasSubstr(fmt::format("\"online.{}\"", key)), HasSubstr(complaint))))
          << url;
    }
    // The scheme may be in capitals, and port and path may be left out. The bracketed host passes
    // here because its bracket is closed.
    for (const char* url : {"", "http://127.0.0.1:8080/master", "HTTPS://games.example/x",
                            "http://[::1]:8080/master", "http://localhost"}) {
      EXPECT_NO_THROW(settingsWith(key, url)) << url;
    }
  }
  EXPECT_EQ(settingsWith("masterUrl", "https://a.example/m").masterUrl, "https://a.example/m");
}

}  // namespace
}  // namespace ember
