#include "load_test/server_crush_testing.h"
#include "network/eventually.h"
#include "platform/net/http.h"
#include "platform/storage/config.h"
#include "platform/storage/files.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class LoadTest : public EngineTest {
 protected:
  LoadTest() { engine.Emplace<Http>(); }

  // A dummy on its own, with no lifetime.
  DummyClient& Dummy(const LoadTestSettings& settings) {
    auto& dummy = CreateObject("dummy").Add<DummyClient>(settings);
    dummy.MyGuid = "dummy-guid";
    return dummy;
  }

  // Runs frames until the answer is yes.
  bool FramesUntil(const std::function<bool()>& holds) {
    return Eventually([&] {
      Frames();
      return holds();
    });
  }
};

TEST_F(LoadTest, KeepsItsNumberOfDummiesByReplacingEachOneAfterItsLife) {
  // No master server: every dummy fails at once and waits for its end.
  const LogWatch errors(Log::Level::Error);
  LoadTestSettings nowhere{OnlineSettings::FromConfig(Config())};
  nowhere.online.masterUrl.clear();
  auto& harness = CreateObject("harness").Add<ServerCrushTesting>(nowhere, 3);
  fps = 100;
  std::vector<std::pair<int, float>> born;  // Id and time.
  std::vector<Ref<DummyClient>> known;
  for (int frame = 0; frame < 4000; ++frame) {
    Frames();
    std::erase(known, nullptr);
    for (const auto& dummy : FindAllOfType<DummyClient>()) {
      if (std::ranges::find(known, dummy) != known.end()) continue;
      known.push_back(dummy);
      born.emplace_back(dummy->MyID, Time::Now());
    }
    EXPECT_LE(harness.Alive(), 3);
  }
  ASSERT_GE(born.size(), 6);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(born[i].first, i);
    EXPECT_NEAR(born[i].second - born[0].second, 0.1f * static_cast<float>(i), 0.02f) << i;
  }
  EXPECT_LT(born[0].second, 0.1f);

  // Each replacement takes the id of the one that went, one step after it went, so a life is
  // the time from one birth to the next of the same id, less that step.
  std::map<int, float> lastBirth;
  for (const auto& [id, time] : born) {
    if (lastBirth.contains(id)) {
      const float life = time - lastBirth[id] - ServerCrushTesting::kStep;
      EXPECT_GE(life, ServerCrushTesting::kShortestLife - 0.03f);
      EXPECT_LE(life, ServerCrushTesting::kLongestLife + 0.03f);
      EXPECT_NEAR(life, std::round(life), 0.03f) << "whole seconds";
    }
    lastBirth[id] = time;
  }
  EXPECT_FALSE(harness.AnyEverConnected());
}

TEST_F(LoadTest, ADummyWhoseRequestFailsLogsItAndNeverReachesTheGameServer) {
  StandInServers servers;
  servers.SetManner(StandInServers::Manner::Failing);
  LogWatch errors(Log::Level::Error);
  const DummyClient& dummy = Dummy({servers.ClientSettings()});
  ASSERT_TRUE(FramesUntil([&] { return errors.Count("") > 0; }));
  Wait(2);
  EXPECT_EQ(dummy.ServerPort, 0);
  EXPECT_EQ(dummy.State, ClientState::Disconnected);
  EXPECT_EQ(DummyClient::TakeTraffic().sent, 0);
  errors.Take(Log::Level::Error);
}

TEST_F(LoadTest, ADummyAloneInItsRoomSendsItsCardAndThenUpdates) {
  // A room of four never starts with one player in it.
  StandInServers servers;
  const DummyClient& dummy = Dummy({servers.ClientSettings()});
  ASSERT_TRUE(FramesUntil([&] { return dummy.SentUpdates() >= 3; }));
  EXPECT_TRUE(dummy.SentCard());
  EXPECT_TRUE(dummy.EverConnected());
  const auto profile = servers.Profile("dummy-guid");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Name, "dummyName_0");
  EXPECT_GT(DummyClient::TakeTraffic().sent, 0);
}

TEST_F(LoadTest, DummiesThatFillARoomHearTheStartAndTrafficIsMeasuredEachSecond) {
  StandInServers servers{{.players = 2}};
  auto& harness = CreateObject("harness").Add<ServerCrushTesting>(
      LoadTestSettings{servers.ClientSettings()}, 2);
  std::vector<ServerCrushTesting::Measurement> seconds;
  harness.Measured.Subscribe(harness, [&](const auto& measured) { seconds.push_back(measured); });
  ASSERT_TRUE(FramesUntil([&] { return harness.Connected() == 2; }));
  // Real time, so that the dummies' traffic has time to flow between the frames.
  ASSERT_TRUE(FramesUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    return !seconds.empty() && seconds.back().received > 0 && seconds.back().sent > 0;
  }));
  EXPECT_EQ(seconds.back().connected, 2);
  EXPECT_TRUE(harness.AnyEverConnected());
}

// The program against the stand-in servers' program, both on loopback.
class LoadTestProgram : public testing::Test {
 protected:
  LoadTestProgram() { EXPECT_TRUE(servers.AwaitLine("The master server is at")); }

  ~LoadTestProgram() override {
    servers.Send(SIGTERM);
    servers.Finish();
  }

  TemporaryFolder folder;
  const std::string config = (folder.Path() / "online.json").string();
  ChildProcess servers{{ChildProcess::Built("stand-in-servers"), "--write-config", config},
                       ChildProcess::Errors::MixedIn};
};

TEST_F(LoadTestProgram, KeepsEightClientsBusyAndEndsOnTime) {
  ChildProcess test(
      {ChildProcess::Built("load-test"), "--config", config, "--clients", "8", "--seconds", "5"});
  std::vector<std::string> lines;
  while (const auto line = test.ReadLine()) lines.push_back(*line);
  EXPECT_EQ(test.Finish(), 0);
  // A line a second of the game's clock, which a busy machine may hold back by a little.
  ASSERT_GE(lines.size(), 4);
  EXPECT_LE(lines.size(), 7);
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(" 8 clients connected")));
  for (const std::string& line : lines) {
    EXPECT_THAT(line, testing::MatchesRegex(
                          R"( *[0-9]+ s +[0-9]+ clients connected +[0-9]+ bytes received +)"
                          R"([0-9]+ bytes sent)"));
  }
  EXPECT_THAT(lines.back(), testing::Not(testing::HasSubstr(" 0 bytes received")));
}

TEST_F(LoadTestProgram, SaysSoAndFailsWhenNoDummyEverConnected) {
  // Nothing listens on the first port.
  const std::string nowhere = (folder.Path() / "nowhere.json").string();
  ASSERT_TRUE(WriteFileAtomically(nowhere, R"({"online": {"masterUrl": "http://127.0.0.1:1/"}})"));
  ChildProcess test(
      {ChildProcess::Built("load-test"), "--config", nowhere, "--clients", "2", "--seconds", "1"},
      ChildProcess::Errors::MixedIn);
  EXPECT_TRUE(test.AwaitLine("No dummy ever connected"));
  EXPECT_NE(test.Finish(), 0);
}

}  // namespace
}  // namespace ember
