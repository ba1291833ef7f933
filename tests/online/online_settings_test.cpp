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
  const auto settingsWith = [&](std::string_view key, std::string_view url) {
    const Json overlay = {{"online", {{key, url}}}};
    EXPECT_TRUE(WriteFileAtomically(file, overlay.dump()));
    return OnlineSettings::FromConfig(Config(file));
  };
  for (const char* key : {"masterUrl", "resourceUrl", "gamesServiceUrl"}) {
    for (const char* url : {"file:///etc/passwd", "gopher://127.0.0.1:70/", "ftp://host/a",
                            "127.0.0.1:8080/master", "httpx://host", "://host"}) {
      EXPECT_THAT([&] { settingsWith(key, url); },
                  ThrowsMessage<std::runtime_error>(
                      AllOf(HasSubstr(fmt::format("\"online.{}\"", key)), HasSubstr("http://"))))
          << url;
    }
    for (const char* url : {"", "http://127.0.0.1:8080/master", "HTTPS://games.example/x"}) {
      EXPECT_NO_THROW(settingsWith(key, url)) << url;
    }
  }
  EXPECT_EQ(settingsWith("masterUrl", "https://a.example/m").masterUrl, "https://a.example/m");
}

}  // namespace
}  // namespace ember
