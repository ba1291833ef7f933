/*
 * Checks what a run keeps beside the save, such as the continue price, the level tier and the time
 * played, and the analytics that it sends. A recorder takes the place of the analytics service, so
 * the tests compare whole lines in the order in which they were sent. Two tests also read the
 * event file in the data folder.
 */
#include "game_state/analytics/firebase_helper.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Keeps each hit as a line, and each dispatch as "sent".
struct HitRecorder final : HitAnalytics {
  void LogHit(const AnalyticsHit& hit) override {
    lines.push_back(fmt::format("{}/{}/{}", hit.category, hit.action, hit.label.value_or("")));
  }
  void Dispatch() override { lines.emplace_back("sent"); }

  std::vector<std::string> lines;
};

class RunStateTest : public GameTest {
 protected:
  // The member below is initialised before this body runs, so the recorder exists when its address
  // is handed over. The engine owns it.
  RunStateTest() { FirebaseHelper::SetGoogleAnalytics(&hits); }

  HitRecorder& hits = engine->Emplace<HitRecorder>();
};

TEST_F(RunStateTest, AContinueDoublesInPriceUpToACap) {
  // The first death still costs 200, then the price doubles: 400, 800, and 1000 in place of 1600.
  // A count of 99 must stay at the cap.
  for (const auto& [deaths, cost] :
       {std::pair{0, 200}, {1, 200}, {2, 400}, {3, 800}, {4, 1000}, {99, 1000}}) {
    GameData::SetTrialCount(deaths);
    EXPECT_EQ(GameData::GetContinueCostOfLevel(nullptr), cost);
  }
}

TEST_F(RunStateTest, TheTierFollowsTheStyleExceptInAMatch) {
  EXPECT_EQ(GameData::CurrentLevelTier(), -1);
  GameData::SetCurrentLevel(Catalogue().FindLevelByName("21"));
  EXPECT_EQ(GameData::CurrentLevelTier(), 3);
  GameData::SetMultiplayer(true);
  EXPECT_EQ(GameData::CurrentLevelTier(), 4);
}

TEST_F(RunStateTest, ALevelsTimeLeavesPausesOut) {
  GameData::SetCurrentLevel(Catalogue().FindLevelByName("1"));
  // Two of the four half seconds are unpaused, so the reported time is 1. Pausing twice in a row
  // must not disturb the sum.
  for (const bool pause : {false, true, true, false}) {
    GameData::SetPause(pause);
    Wait(0.5f);
  }
  // Leaving the level is what sends the time.
  GameData::SetCurrentLevel(nullptr);
  ASSERT_THAT(hits.lines, ElementsAre(testing::StartsWith("Game events/time/")));
  EXPECT_NEAR(std::stof(hits.lines[0].substr(hits.lines[0].rfind('/') + 1)), 1, 1e-3);
}

TEST_F(RunStateTest, AVictoryReportsTheFailuresBeforeIt) {
  const LevelInfo& level = *Catalogue().FindLevelByName("3");
  FirebaseHelper::LevelFailed(level);
  FirebaseHelper::LevelFailed(level);
  // Drops the hits of the failures themselves, so that only those of the victory are compared.
  hits.lines.clear();
  FirebaseHelper::LevelFinished(level);
  EXPECT_THAT(hits.lines,
              ElementsAre("Game Events/level finished/3",
                          "Game Events/level finished with tries/Level = 3 tries = 2", "sent"));
}

TEST_F(RunStateTest, LabelsKeepTheirExactForm) {
  FirebaseHelper::BuyCoins(500, false);
  FirebaseHelper::PlayerFindGame(4, 1, 2);
  // The hit names the grid cell, row 5 and column 3, while the event file keeps the position
  // itself.
  FirebaseHelper::PlayerKilled({2.94f, -4.9f, 0}, "single_1");
  EXPECT_THAT(
      hits.lines,
      ElementsAre("Game Events/buyCoins/amount=500 successFalse", "sent",
                  "Game Events/playerFoundMultiplayerGame/mountID=4 league1 matchTyperating",
                  "sent", "Game Events/level_death/5, 3 levelID = single_1", "sent"));
  EXPECT_THAT(ReadFile(folder.Path() / "analytics_events.jsonl").value(),
              testing::HasSubstr(R"({"type":"death","Pos":"2.94, -4.9","levelID":"single_1"})"));
}

TEST_F(RunStateTest, EventsAreDroppedUntilTheServiceIsHandedOver) {
  FirebaseHelper::SetGoogleAnalytics(nullptr);
  FirebaseHelper::LevelUp(2);
  // The file does not even exist, so the event was not written locally either.
  EXPECT_FALSE(ReadFile(folder.Path() / "analytics_events.jsonl"));
}

}  // namespace
}  // namespace ember
