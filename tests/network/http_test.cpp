#include "platform/net/http.h"

#include "network/eventually.h"
#include "network/scripted_player.h"
#include "platform/storage/files.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/engine_test.h"

namespace ember {
namespace {

// Fails the test if the call does not end in time, but still returns it so that the caller's
// checks can run.
HttpCall Finish(Http& http, const HttpCall& call) {
  EXPECT_TRUE(Eventually([&] {
    http.BeginFrame();
    return call.IsDone();
  }));
  return call;
}

TEST(HttpTest, CarriesAnyBytesAndRefusesWhatItShould) {
  const WebServer server([](const WebServer::Request& request) -> std::string {
    if (request.path == "/bad") throw std::runtime_error("no");
    // A GET gets 5001 bytes, one more than the client below accepts, while a PUT gets its own body
    // back.
    return request.isPut ? request.body : Bytes(5001, 'x');
  });
  Http http({.largestReply = 5000});
  // Zero and 0xff bytes must survive the trip, and so must an empty body. The longer one has 3 +
  // 4000 = 4003 bytes, under the limit of 5000.
  for (const Bytes& body : {Bytes("a\0\xff", 3) + Bytes(4000, 'b'), Bytes()}) {
    const HttpCall echo = Finish(http, http.Put(server.Url("/"), body));
    EXPECT_EQ(echo.Error(), "");
    EXPECT_EQ(echo.Body(), body);
  }

  // This server is a temporary and is gone at the end of the line, so its address is well formed
  // but nobody answers there.
  const std::string gone = WebServer({}).Url("/");
  const std::string file = "file://" + (Assets::Folder() / "config.json").string();
  for (const std::string& url :
       {server.Url("/large"), server.Url("/bad"), gone, file, std::string()}) {
    const HttpCall call = Finish(http, http.Get(url));
    EXPECT_TRUE(call.Failed()) << url;
    // A failed call hands out no body, not even the part of a large reply that had already come.
    EXPECT_EQ(call.Body(), "");
  }
}

TEST(HttpTest, ASilentServerHoldsUpNeitherARequestNorQuitting) {
  StandInServers servers;
  servers.SetManner(StandInServers::Manner::Silent);
  const std::string url = servers.ClientSettings().masterUrl;
  Http hasty({.totalSeconds = 0.1f});
  EXPECT_TRUE(Finish(hasty, hasty.Get(url)).Failed());

  Http patient({.totalSeconds = 60});
  const HttpCall upload = patient.Put(url, "profile");
  // Flush gives up after its own 0.1 seconds although the call may take 60, so quitting is not
  // held up; the upload is simply left unfinished.
  patient.Flush(0.1f);
  EXPECT_FALSE(upload.IsDone());
}

TEST(StandIns, KeepProfilesAndResults) {
  using namespace MMContainer;
  StandInServers servers;
  const OnlineSettings client = servers.ClientSettings();
  const MasterMessage fetch{MMType::GetPlayerProfile, GetPlayerProfile{"ann"}};
  // A player nobody has stored yet is answered with null, not with an empty profile.
  EXPECT_TRUE(AskMaster(client, fetch).MM.IsNull());
  AskMaster(client, {MMType::AddOrUpdatePlayerProfile, PlayerProfile{.Guid = "ann", .Lvl = 7}});
  EXPECT_EQ(AskMaster(client, fetch).MM.As<PlayerProfile>().Lvl, 7);
  // The one stored profile is at level 7, so the list of last levels is just that.
  EXPECT_THAT(AskMaster(client, {MMType::Progress, Progress{}}).MM.As<Progress>().LastLevel,
              testing::ElementsAre(7));

  AskMaster(client, {MMType::PlayerStatsQuick, PlayerStatsQuick{.Guid = "ann", .Result = true}});
  EXPECT_EQ(servers.StatisticsReceived().size(), 1u);
  const MasterMessage rating = AskMaster(client, {MMType::GetStatistics, GetStatistics{"ann"}});
  // The win that the client reported is counted, so the report did arrive.
  EXPECT_EQ(rating.MM.As<PlayerStatsRating>().Wins, 1);
  // Only the game server's word moves a rating.
  EXPECT_EQ(rating.MM.As<PlayerStatsRating>().Rating, 1000);
}

TEST(StandIns, ServeOnlyNewAndChangedMaps) {
  const TemporaryFolder folder;
  for (const std::string name : {"1", "2", "3"}) {
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / (name + ".json"),
                                    LevelContentData{name, "new", {{"0"}}}.ToText()));
  }
  const StandInServers servers({.mapsFolder = folder.Path()});
  const OnlineSettings client = servers.ClientSettings();
  const Encryption key(client.envelopeKey);
  // The client has map 1 up to date and map 2 in an old version, and does not know map 3, so the
  // reply must hold 2 and 3 alone.
  const ResourceMessage request{ResourceMessageType::UpdateMultiplayerLevels,
                                RMMultiplayerLevelsUpdate{{{"1", "new"}, {"2", "old"}}}};
  Http http;
  const HttpCall call = Finish(http, http.Put(client.resourceUrl, request.Pack(key)));
  EXPECT_THAT(
      ResourceMessage::Unpack(call.Body(), key).value().RM.As<RMMultiplayerLevelsUpdate>().Levels,
      testing::ElementsAre(LevelContentData{"2", "new", {{"0"}}},
                           LevelContentData{"3", "new", {{"0"}}}));
}

TEST(ReachabilityTest, OnlyAnotherMachineNeedsANetwork) {
  for (const char* url : {"", "http://127.0.0.1:80/a", "http://localhost", "https://[::1]:8/"}) {
    EXPECT_FALSE(IsRemoteUrl(url)) << url;
  }
  // The first of these has a local address in its path, which must not be taken for the host.
  for (const char* url :
       {"https://example.invalid/127.0.0.1", "http://192.0.2.1", "http://[2001:db8::1]"}) {
    EXPECT_TRUE(IsRemoteUrl(url)) << url;
  }
}

}  // namespace
}  // namespace ember
