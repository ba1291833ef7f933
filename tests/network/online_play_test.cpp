#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "network/playtest_crowd.h"
#include "stand_in_servers/stand_in_servers.h"

namespace ember {
namespace {

// The taps from the main menu to the mount screen of a friends' match.
void ToFriendsMountScreen(PlaytestCrowd& crowd, const std::string& who) {
  for (const char* button : {"multiplayer", "friends", "default"}) {
    ASSERT_TRUE(crowd.Tap(who, button)) << button;
  }
  ASSERT_TRUE(crowd.UntilScene(who, "mount_screen"));
}

bool InPlay(const Json& answer) {
  return answer.value("scene", "") == "multiplayer" && PlaytestCrowd::HasButton(answer, "bomb");
}

std::string ResultOf(const Json& answer) {
  return answer["result"].is_string() ? answer["result"].get<std::string>() : "";
}

// On the field and able to move.
bool Alive(const Json& answer) {
  return answer["player"].is_object() && !answer["player"].value("dead", false);
}

// Whether something with that tag lies where the player stands.
bool OnOwnCell(const Json& answer, const std::string& tag) {
  const std::vector<int> cell{answer["player"]["row"], answer["player"]["col"]};
  return std::ranges::count(answer["cells"][tag], Json(cell)) > 0;
}

// A search that has found no match by then plays against bots.
constexpr double kFindGameSeconds = 30;

// More than any mount has.
constexpr int kMostHearts = 8;

std::set<std::vector<int>> Cells(const Json& answer, const std::string& tag) {
  return answer["cells"][tag].get<std::set<std::vector<int>>>();
}

std::vector<int> OwnCell(const Json& answer) {
  return {answer["player"]["row"], answer["player"]["col"]};
}

// How another copy of the game sees the rider with that number.
Json Rider(const Json& answer, int id) {
  for (const Json& rider : answer["riders"]) {
    if (rider["id"] == id) return rider;
  }
  return nullptr;
}

// The rain goes on this long after the winner is told, and has burnt out a little after.
constexpr float kRainAfterEnd = 6;
constexpr double kRainBurnsOut = 4;

// Steps them all for that long. Every copy of the game must show the winner standing throughout;
// gives whether fire reached it meanwhile.
bool WatchTheWinner(PlaytestCrowd& crowd, const std::vector<std::string>& names,
                    const std::string& winner, double seconds) {
  constexpr double kStep = 0.25;
  const int id = crowd.Last(winner)["player"]["id"];
  bool burnt = false;
  for (double waited = 0; waited < seconds; waited += kStep) {
    crowd.DoAll(fmt::format("wait {}", kStep));
    burnt = burnt || OnOwnCell(crowd.Last(winner), "fire");
    for (const std::string& who : names) {
      const Json rider = Rider(crowd.Last(who), id);
      if (rider.is_null() || rider.value("dead", true)) {
        ADD_FAILURE() << who << " shows the winner " << winner << " fallen " << waited
                      << " s after all the results: " << rider;
        return burnt;
      }
    }
  }
  return burnt;
}

// Each lays a bomb where it stands and waits on it, again and again, until all of them have fallen.
void StandOnOwnBombsUntilDead(PlaytestCrowd& crowd, const std::vector<std::string>& losers) {
  // The countdown holds the players back.
  for (const std::string& who : losers) ASSERT_TRUE(crowd.Until(who, Alive)) << who;
  for (int bomb = 0; bomb < kMostHearts; ++bomb) {
    for (const std::string& who : losers) {
      if (!Alive(crowd.Last(who))) continue;
      ASSERT_TRUE(crowd.Until(who, [](const Json& answer) {
        return !Alive(answer) || (!OnOwnCell(answer, "bomb") && !OnOwnCell(answer, "fire"));
      })) << who;
      if (Alive(crowd.Last(who))) {
        ASSERT_TRUE(crowd.Do(who, "tap bomb").value("ok", false)) << who;
      }
    }
  }
}

// Holds the key until the player stands in that row.
[[nodiscard]] bool RideToRow(PlaytestCrowd& crowd, const std::string& who, const std::string& key,
                             int row) {
  crowd.Do(who, "hold " + key);
  const bool there = crowd.Until(
      who, [row](const Json& answer) { return Alive(answer) && answer["player"]["row"] == row; });
  crowd.Do(who, "release " + key);
  return there;
}

class OnlinePlayTest : public testing::Test {
 protected:
  std::filesystem::path Serve(StandInSettings settings) {
    servers.emplace(settings);
    const std::filesystem::path file = configFolder.Path() / "online.json";
    servers->WriteConfig(file);
    return file;
  }

  TemporaryFolder configFolder;
  std::optional<StandInServers> servers;
};

TEST_F(OnlinePlayTest, WithoutServersFriendsAndTheLeaderboardSayTheyAreUnavailableAndLeadBack) {
  PlaytestCrowd crowd({"alone"}, {});
  crowd.ToMenu();
  ASSERT_TRUE(crowd.Tap("alone", "leaderboard"));
  ASSERT_TRUE(crowd.UntilButton("alone", "unavailable_back"));
  EXPECT_TRUE(crowd.ShowsText(crowd.Last("alone"), "The leaderboard is not available right now."));
  ASSERT_TRUE(crowd.Tap("alone", "unavailable_back"));
  EXPECT_FALSE(PlaytestCrowd::HasButton(crowd.Do("alone", "wait 0.5"), "unavailable_back"));

  ASSERT_NO_FATAL_FAILURE(ToFriendsMountScreen(crowd, "alone"));
  ASSERT_TRUE(crowd.Tap("alone", "with_friends"));
  ASSERT_TRUE(crowd.Tap("alone", "create_room"));
  ASSERT_TRUE(crowd.UntilButton("alone", "unavailable_back"));
  EXPECT_TRUE(
      crowd.ShowsText(crowd.Last("alone"), "Matches with friends are not available right now."));
  ASSERT_TRUE(crowd.Tap("alone", "unavailable_back"));
  EXPECT_TRUE(crowd.UntilScene("alone", "menu"));
}

TEST_F(OnlinePlayTest, FriendsPlayFromAnInvitationToTheResult) {
  PlaytestCrowd crowd({"ann", "bob"}, Serve({.players = 2, .matchSeconds = 0}));
  crowd.ToMenu();
  ASSERT_NO_FATAL_FAILURE(ToFriendsMountScreen(crowd, "ann"));
  ASSERT_TRUE(crowd.Tap("ann", "with_friends"));
  ASSERT_TRUE(crowd.Tap("ann", "create_room"));
  ASSERT_TRUE(crowd.Tap("ann", "invite_0"));

  ASSERT_TRUE(crowd.UntilButton("bob", "accept"));
  EXPECT_TRUE(crowd.ShowsText(crowd.Last("bob"), "asks you to a match with friends"));
  ASSERT_TRUE(crowd.Tap("bob", "accept"));
  // The invitation leads straight past the choice of a kind of match.
  ASSERT_TRUE(crowd.Tap("bob", "default"));
  ASSERT_TRUE(crowd.Tap("bob", "with_friends"));
  ASSERT_TRUE(crowd.UntilScene("bob", "waitingPlayers"));

  // The host hands its game server's room over, and both play there until the rain decides.
  for (const std::string who : {"ann", "bob"}) ASSERT_TRUE(crowd.Until(who, InPlay, 40)) << who;
  for (const std::string who : {"ann", "bob"}) {
    ASSERT_TRUE(crowd.Until(
        who, [](const Json& answer) { return !ResultOf(answer).empty(); }, 60));
  }
  EXPECT_EQ((std::multiset{ResultOf(crowd.Last("ann")), ResultOf(crowd.Last("bob"))}),
            (std::multiset<std::string>{"victory", "defeat"}));
  EXPECT_TRUE(
      crowd.Until("ann", [&](const Json&) { return servers->StatisticsReceived().size() == 2; }));
}

TEST_F(OnlinePlayTest, FourPlayersPlayTwoMatchesToTheEndOfTheBombRain) {
  const std::vector<std::string> names{"ann", "bob", "cat", "dan"};
  // Map 9 comes only with the download.
  PlaytestCrowd crowd(
      names, Serve({.players = 4, .matchSeconds = 0, .rainAfterEnd = kRainAfterEnd, .mapId = 8}));
  crowd.ToMenu();
  for (int match = 1; match <= 2; ++match) {
    SCOPED_TRACE(match);
    // Everyone searches at once, as friends who agreed on a quick match would.
    const auto buttons = match == 1
                             ? std::vector<std::string>{"multiplayer", "quick", "default", "play"}
                             : std::vector<std::string>{"again", "play"};
    for (const std::string& button : buttons) ASSERT_TRUE(crowd.TapAll(button)) << button;
    for (const std::string& who : names) ASSERT_TRUE(crowd.Until(who, InPlay, 40)) << who;
    for (const std::string& who : names) {
      EXPECT_EQ(Cells(crowd.Last(who), "block_destractable"),
                Cells(crowd.Last("ann"), "block_destractable"))
          << who;
    }

    // Nobody moves: the rain decides.
    for (const std::string& who : names) {
      ASSERT_TRUE(crowd.Until(
          who, [](const Json& answer) { return !ResultOf(answer).empty(); }, 60))
          << who;
    }
    std::multiset<std::string> results;
    for (const std::string& who : names) results.insert(ResultOf(crowd.Last(who)));
    EXPECT_EQ(results, (std::multiset<std::string>{"victory", "defeat", "defeat", "defeat"}));
    // The winner stands on in the rain, which no longer hurts it: its copy tells nobody of a hit
    // or a death, and every copy shows it standing, with the hearts it had.
    const auto winner = std::ranges::find(
        names, "victory", [&](const std::string& who) { return ResultOf(crowd.Last(who)); });
    ASSERT_NE(winner, names.end());
    const int hearts = crowd.Last(*winner)["player"]["hearts"];
    EXPECT_TRUE(WatchTheWinner(crowd, names, *winner, kRainAfterEnd + kRainBurnsOut))
        << "the rain never reached the winner";
    EXPECT_THAT(servers->ReportsAfterVictory(), testing::IsEmpty());
    for (const std::string& who : names) {
      EXPECT_EQ(Rider(crowd.Last(who), crowd.Last(*winner)["player"]["id"])["hearts"], hearts)
          << who;
    }
    // The rain goes on falling under the pages until the server has none left to send, so every
    // field ends with the same blocks; bonuses show where the server says, once the news has gone
    // round.
    EXPECT_TRUE(crowd.Until("ann", [&](const Json&) {
      return std::ranges::all_of(names, [&](const std::string& who) {
        return Cells(crowd.Last(who), "block_destractable") ==
                   Cells(crowd.Last("ann"), "block_destractable") &&
               Cells(crowd.Last(who), "Bonus") == Cells(crowd.Last("ann"), "Bonus");
      });
    }));
    EXPECT_TRUE(crowd.Until("ann", [&](const Json&) {
      return servers->StatisticsReceived().size() == names.size() * match;
    }));
  }
  const auto statistics = servers->StatisticsReceived();
  EXPECT_EQ(std::ranges::count(statistics, true, &MMContainer::PlayerStatsQuick::Result), 2);
}

// The server would wait for a hung device until its silence ended the connection.
TEST_F(OnlinePlayTest, TheRainFallsForTheOthersWhenOneDeviceHangsBeforeItAsks) {
  const std::vector<std::string> names{"ann", "bob", "cat", "dan"};
  const StandInSettings settings{.players = 4, .matchSeconds = 5, .mapId = 8};
  // Past the countdown's length after the first ask, and a rain bomb's fall, seen some steps late
  // on a busy machine: well before the hung device's silence would end its connection.
  constexpr double kPatience = 1;
  constexpr double kFall = 1;
  constexpr double kSeen = 1.5;
  PlaytestCrowd crowd(names, Serve(settings));
  crowd.ToMenu();
  for (const std::string button : {"multiplayer", "quick", "default", "play"}) {
    ASSERT_TRUE(crowd.TapAll(button)) << button;
  }
  for (const std::string& who : names) ASSERT_TRUE(crowd.Until(who, InPlay, 40)) << who;
  const auto showsTime = [](const std::string& time) {
    return [time](const Json& answer) { return PlaytestCrowd::ShowsText(answer, time); };
  };
  // Two seconds before its clock ends, long before its silence would end its connection.
  ASSERT_TRUE(crowd.Until("dan", showsTime("00:02")));
  crowd.Hang("dan");
  ASSERT_TRUE(crowd.Until("ann", showsTime("00:00")));
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(
      crowd.Until("ann", [](const Json& answer) { return !answer["cells"]["bomb"].empty(); }));
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
  EXPECT_LE(waited.count(), settings.countdownSeconds + kPatience + kFall + kSeen);
  for (const std::string who : {"ann", "bob", "cat"}) {
    EXPECT_TRUE(crowd.Until(
        who, [](const Json& answer) { return !ResultOf(answer).empty(); }, 60))
        << who;
  }
}

TEST_F(OnlinePlayTest, FourPlayersPlayAMatchToTheEndByAKill) {
  const std::vector<std::string> names{"ann", "bob", "cat", "dan"};
  // The clock is long enough that no rain falls before the bombs have decided.
  PlaytestCrowd crowd(names, Serve({.players = 4, .matchSeconds = 120}));
  crowd.ToMenu();
  for (const std::string button : {"multiplayer", "quick", "default", "play"}) {
    ASSERT_TRUE(crowd.TapAll(button)) << button;
  }
  for (const std::string& who : names) ASSERT_TRUE(crowd.Until(who, InPlay, 40)) << who;
  const auto blocks = Cells(crowd.Last("ann"), "block_destractable");
  for (const std::string& who : names) {
    EXPECT_EQ(Cells(crowd.Last(who), "block_destractable"), blocks) << who;
  }

  // Three stand on their own bombs until they fall; the last one standing wins.
  const std::vector<std::string> losers{"bob", "cat", "dan"};
  ASSERT_NO_FATAL_FAILURE(StandOnOwnBombsUntilDead(crowd, losers));
  for (const std::string& who : names) {
    ASSERT_TRUE(crowd.Until(
        who, [](const Json& answer) { return !ResultOf(answer).empty(); }, 30))
        << who;
  }
  EXPECT_EQ(ResultOf(crowd.Last("ann")), "victory");
  for (const std::string& who : losers) {
    EXPECT_EQ(ResultOf(crowd.Last(who)), "defeat") << who;
  }
  // Whatever the blasts broke or freed, every field shows the same.
  EXPECT_TRUE(crowd.Until("ann", [&](const Json&) {
    return std::ranges::all_of(names, [&](const std::string& who) {
      return Cells(crowd.Last(who), "block_destractable") ==
                 Cells(crowd.Last("ann"), "block_destractable") &&
             Cells(crowd.Last(who), "Bonus") == Cells(crowd.Last("ann"), "Bonus");
    });
  }));
  EXPECT_TRUE(crowd.Until(
      "ann", [&](const Json&) { return servers->StatisticsReceived().size() == names.size(); }));
  const auto statistics = servers->StatisticsReceived();
  EXPECT_EQ(std::ranges::count(statistics, true, &MMContainer::PlayerStatsQuick::Result), 1);
}

TEST_F(OnlinePlayTest, OnePlayersBombKillsAnotherAndEveryGameAgreesOnTheDeathAndTheWinner) {
  const std::vector<std::string> names{"ann", "bob", "cat", "dan"};
  // The first two places are side by side: the second walled in, the first with a dead end below
  // it, two cells deep, out of its own bomb's reach.
  constexpr int kDuelArena = 9;
  const std::vector<int> killerCell{1, 1};
  const std::vector<int> victimCell{1, 2};
  constexpr int kHidingRow = 3;
  PlaytestCrowd crowd(names,
                      Serve({.players = 4,
                             .matchSeconds = 120,
                             .mapsFolder = Assets::Folder().parent_path() / "test_data/duel_arena",
                             .mapId = kDuelArena}));
  crowd.ToMenu();
  for (const std::string button : {"multiplayer", "quick", "default", "play"}) {
    ASSERT_TRUE(crowd.TapAll(button)) << button;
  }
  for (const std::string& who : names) ASSERT_TRUE(crowd.Until(who, InPlay, 40)) << who;
  for (const std::string& who : names) ASSERT_TRUE(crowd.Until(who, Alive)) << who;
  // The server numbers the players as they connect, so the places tell who is who.
  std::string killer;
  std::string victim;
  std::vector<std::string> others;
  for (const std::string& who : names) {
    const std::vector<int> cell = OwnCell(crowd.Last(who));
    if (cell == killerCell) {
      killer = who;
    } else if (cell == victimCell) {
      victim = who;
    } else {
      others.push_back(who);
    }
  }
  ASSERT_FALSE(killer.empty());
  ASSERT_FALSE(victim.empty());
  const int victimId = crowd.Last(victim)["player"]["id"];

  // The victim never moves; the killer lays a bomb beside it and hides, until the victim falls.
  // Meanwhile the others lay bombs on themselves.
  const auto cornerIsClear = [&](const Json& answer) {
    return std::ranges::none_of(std::vector<std::vector<int>>{killerCell, victimCell, {2, 1}},
                                [&](const std::vector<int>& cell) {
                                  return Cells(answer, "bomb").contains(cell) ||
                                         Cells(answer, "fire").contains(cell);
                                });
  };
  for (int bomb = 0; bomb < kMostHearts && Alive(crowd.Last(victim)); ++bomb) {
    SCOPED_TRACE(bomb);
    for (const std::string& who : others) {
      const Json& answer = crowd.Last(who);
      if (Alive(answer) && !OnOwnCell(answer, "bomb") && !OnOwnCell(answer, "fire")) {
        ASSERT_TRUE(crowd.Do(who, "tap bomb").value("ok", false)) << who;
      }
    }
    ASSERT_TRUE(crowd.Until(killer, [&](const Json& answer) {
      return Alive(answer) && OwnCell(answer) == killerCell && cornerIsClear(answer);
    }));
    ASSERT_TRUE(crowd.Do(killer, "tap bomb").value("ok", false));
    ASSERT_TRUE(RideToRow(crowd, killer, "Down", kHidingRow));
    // Once the victim has fallen, the corner need not clear.
    ASSERT_TRUE(crowd.Until(killer, [&](const Json& answer) {
      return cornerIsClear(answer) || !Alive(crowd.Last(victim));
    }));
    if (!Alive(crowd.Last(victim))) break;
    ASSERT_TRUE(RideToRow(crowd, killer, "Up", killerCell[0]));
  }
  ASSERT_TRUE(crowd.Until(victim, [](const Json& answer) { return !Alive(answer); }));
  for (const std::string& who : names) {
    ASSERT_TRUE(crowd.Until(who, [&](const Json& answer) {
      return Rider(answer, victimId).value("dead", false);
    })) << who;
  }

  ASSERT_NO_FATAL_FAILURE(StandOnOwnBombsUntilDead(crowd, others));
  for (const std::string& who : names) {
    ASSERT_TRUE(crowd.Until(
        who, [](const Json& answer) { return !ResultOf(answer).empty(); }, 30))
        << who;
  }
  for (const std::string& who : names) {
    EXPECT_EQ(ResultOf(crowd.Last(who)), who == killer ? "victory" : "defeat") << who;
  }
  // The kill is the killer's alone.
  ASSERT_TRUE(crowd.Until(
      killer, [&](const Json&) { return servers->StatisticsReceived().size() == names.size(); }));
  for (const auto& result : servers->StatisticsReceived()) {
    EXPECT_EQ(result.Kills, result.Result ? 1 : 0) << result.Guid;
  }
}

TEST_F(OnlinePlayTest, AMasterServerThatFailsOrTalksRubbishGivesABotsMatch) {
  PlaytestCrowd crowd({"ann"}, Serve({.players = 2}));
  crowd.ToMenu();
  for (const auto manner : {StandInServers::Manner::Failing, StandInServers::Manner::Rubbish}) {
    servers->SetManner(manner);
    for (const char* button : {"multiplayer", "quick", "default", "play"}) {
      ASSERT_TRUE(crowd.Tap("ann", button)) << button;
    }
    ASSERT_TRUE(crowd.Until("ann", InPlay, 40));
    EXPECT_THAT(crowd.Last("ann")["texts"].dump(), testing::Not(testing::HasSubstr("Player")));
    ASSERT_TRUE(crowd.Tap("ann", "pause"));
    ASSERT_TRUE(crowd.Tap("ann", "menu"));
    ASSERT_TRUE(crowd.UntilScene("ann", "menu"));
  }
}

TEST_F(OnlinePlayTest, AMasterServerThatNeverAnswersGivesABotsMatchInTime) {
  PlaytestCrowd crowd({"ann"}, Serve({.players = 2}));
  crowd.ToMenu();
  servers->SetManner(StandInServers::Manner::Silent);
  for (const char* button : {"multiplayer", "quick", "default", "play"}) {
    ASSERT_TRUE(crowd.Tap("ann", button)) << button;
  }
  const double searchedAt = crowd.Last("ann")["time"];
  ASSERT_TRUE(crowd.Until("ann", InPlay, 45));
  EXPECT_LE(crowd.Last("ann")["time"].get<double>() - searchedAt, kFindGameSeconds + 1);
  EXPECT_THAT(crowd.Last("ann")["texts"].dump(), testing::Not(testing::HasSubstr("Player")));
  ASSERT_TRUE(crowd.Tap("ann", "pause"));
  ASSERT_TRUE(crowd.Tap("ann", "menu"));
  EXPECT_TRUE(crowd.UntilScene("ann", "menu"));
}

TEST_F(OnlinePlayTest, AGameServerKilledMidMatchLeadsBackToTheMenu) {
  const std::vector<std::string> names{"ann", "bob"};
  PlaytestCrowd crowd(names, Serve({.players = 2}));
  crowd.ToMenu();
  for (const char* button : {"multiplayer", "quick", "default", "play"}) {
    ASSERT_TRUE(crowd.TapAll(button)) << button;
  }
  for (const std::string& who : names) ASSERT_TRUE(crowd.Until(who, InPlay, 40)) << who;
  // Paused, the match goes on; once its server is gone the page says so no more.
  ASSERT_TRUE(crowd.Tap("bob", "pause"));
  EXPECT_THAT(crowd.Last("bob")["texts"].dump(), testing::HasSubstr("The match goes on!"));
  servers->CrashGameServer();
  // Past the ten seconds of silence that end a connection, each stays in the match, which stands
  // still under a notice with the way out.
  const auto noticed = [](const Json& answer) {
    return PlaytestCrowd::HasButton(answer, "lost_connection_menu");
  };
  for (const std::string& who : names) {
    ASSERT_TRUE(crowd.Until(who, noticed, 15)) << who;
    const Json answer = crowd.Last(who);
    EXPECT_EQ(answer["scene"], "multiplayer") << who;
    EXPECT_TRUE(answer["paused"].get<bool>()) << who;
    EXPECT_THAT(answer["texts"].dump(), testing::HasSubstr("Connection lost")) << who;
    EXPECT_THAT(answer["texts"].dump(), testing::Not(testing::HasSubstr("goes on"))) << who;
  }
  for (const std::string& who : names) {
    ASSERT_TRUE(crowd.Tap(who, "lost_connection_menu")) << who;
    EXPECT_TRUE(crowd.UntilScene(who, "menu")) << who;
  }
}

}  // namespace
}  // namespace ember
