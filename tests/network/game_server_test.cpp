/*
 * Plays whole matches between scripted players and a real game server that runs on this machine,
 * with a master server to find rooms and keep ratings. A test first changes the settings, then
 * calls Start, finds rooms and joins them. Players make progress only when they are updated, so
 * waiting goes through helpers that update all of them before each look. What a player heard is
 * kept in order, and most checks read that record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_state/game_types.h"
#include "network/eventually.h"
#include "network/scripted_player.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/log_watch.h"

namespace ember {
namespace {

using enum MessageType;

// Holds the servers and every player that has joined during a test.
class GameServerTest : public testing::Test {
 protected:
  // The servers are built from the settings as they are now, so a test must change them before
  // this call. The client settings come from the running servers.
  void Start() { client = servers.emplace(settings).ClientSettings(); }

  // The returned reference stays valid while others join, because a deque does not move its
  // elements when it grows at the end.
  ScriptedPlayer& Join(const MMContainer::Room& room, const std::string& guid) {
    return players.emplace_back(client, room, MsgPlayerInfo{.PlGuid = guid, .ID = -1});
  }

  // Each player asks for a room under his own guid, and the match starts when all have come. A
  // failed ASSERT leaves only this function, hence the ASSERT_NO_FATAL_FAILURE around its calls.
  void Fill() {
    for (int i = 0; i < settings.players; ++i) {
      const std::string guid = std::to_string(i);
      Join(FindRoom(client, guid), guid);
    }
    ASSERT_TRUE(AllHear(StartGame));
  }

  bool Until(const std::function<bool()>& holds) {
    return Eventually([&] {
      for (ScriptedPlayer& player : players) player.Update();
      return holds();
    });
  }

  // True once each player has heard at least that many messages of the type; more than that is
  // fine.
  bool AllHear(MessageType type, size_t count = 1) {
    return Until([&] {
      return std::ranges::all_of(players, [&](auto& each) { return each.Count(type) >= count; });
    });
  }

  LogWatch log;
  StandInSettings settings{.matchSeconds = 0, .countdownSeconds = 0, .rainInterval = 0.2f};
  std::optional<StandInServers> servers;
  OnlineSettings client;
  std::deque<ScriptedPlayer> players;
};

class WholeMatch : public GameServerTest, public testing::WithParamInterface<Impairment> {};

TEST_P(WholeMatch, RunsFromTheSearchThroughTheRainToOneWinner) {
  Start();
  // The servers are up before the network gets worse, and everything from the search on runs under
  // it.
  servers->Impair(GetParam());
  ASSERT_NO_FATAL_FAILURE(Fill());

  constexpr int kSteps = 10;
  MsgApocalypceBombs freeCells;  // Several packets long.
  // Cell i becomes row i / 30 and column i % 30, so 600 cells fill 20 rows of 30.
  for (int i = 0; i < 600; ++i) {
    freeCells.X.push_back(i / 30);
    freeCells.Y.push_back(i % 30);
  }
  std::set<int> ids;
  for (ScriptedPlayer& player : players) {
    std::vector<MessageType> greeting;
    for (const Message& message : player.Heard()) greeting.push_back(message.MsgType);
    // More may have arrived by now, so only the first five are compared: the player's own ID, the
    // other three players and the start, in that order.
    greeting.resize(5);
    EXPECT_THAT(greeting, testing::ElementsAre(ID, PlayerInfo, PlayerInfo, PlayerInfo, StartGame));
    ids.insert(player.Id());
    for (int step = 0; step < kSteps; ++step)
      player.Send({Update, MsgUpdate{.ID = player.Id(), .D = step}});
    player.Send({PickBonus, MsgPickUpBonus{player.Id()}});
    player.Send({ApocalypceBombs, freeCells});
  }
  EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4));
  // A picked bonus comes back to its sender as well, so four picks reach each of the four players.
  ASSERT_TRUE(AllHear(PickBonus, 4) && AllHear(GameTimer) && AllHear(ApocalypceBombs));

  const auto told = [](const ScriptedPlayer& player, MessageType type) {
    std::vector<std::string> texts;
    for (const Message& message : player.Heard()) {
      if (message.MsgType == type) texts.push_back(message.PackToString());
    }
    return texts;
  };
  for (const ScriptedPlayer& player : players) {
    // A missing entry starts at 0, so each sender's steps must arrive as 0, 1, 2 and so on, with
    // none lost, repeated or out of turn.
    std::map<int, int> nextStep;
    for (const auto& update : player.Heard<MsgUpdate>(Update))
      EXPECT_EQ(update.D, nextStep[update.ID]++);
    // Updates go to the others only: three senders with 10 steps each make 30, and the player's
    // own id must not appear.
    EXPECT_EQ(player.Count(Update), 3u * kSteps);
    EXPECT_FALSE(nextStep.contains(player.Id()));
    // Picks come from four players at once, but all must hear them in the same order, or they
    // would disagree on who got a bonus. The first rain must match for the same reason.
    EXPECT_EQ(told(player, PickBonus), told(players[0], PickBonus));
    EXPECT_EQ(told(player, ApocalypceBombs)[0], told(players[0], ApocalypceBombs)[0]);
  }

  // Everyone but player 2 falls, and the last one standing is the only one told of the end.
  for (const int loser : {0, 1, 3})
    players[loser].Send({PLayerIsDead, MsgPlayerIsDead{-1, players[loser].Id()}});
  ASSERT_TRUE(Until([&] { return players[2].Count(GameFinished) > 0; }));
  EXPECT_EQ(players[2].Heard<MsgGameFinished>(GameFinished)[0].WinnerID, players[2].Id());
  for (const int loser : {0, 1, 3}) EXPECT_EQ(players[loser].Count(GameFinished), 0u);
}

// The same match runs once with default impairment and once with all four of its values raised.
INSTANTIATE_TEST_SUITE_P(Networks, WholeMatch,
                         testing::Values(Impairment{}, Impairment{0.2f, 0.2f, 0.15f, 0.05f}));

// A device that is still counting down would miss what falls: the rain waits for the last one.
TEST_F(GameServerTest, TellsTheClocksEndOnceAndRainsOnceEveryoneHasAsked) {
  settings.players = 2;
  Start();
  ASSERT_NO_FATAL_FAILURE(Fill());
  ASSERT_TRUE(AllHear(GameTimer));
  const MsgApocalypceBombs freeCells{.X = {1, 1, 2}, .Y = {1, 2, 1}};
  players[0].Send({ApocalypceBombs, freeCells});
  // Rain falls at intervals of 0.2 seconds, so a full second without any shows that one request
  // out of two is not enough.
  EXPECT_FALSE(Eventually(
      [&] {
        for (ScriptedPlayer& player : players) player.Update();
        return players[0].Count(ApocalypceBombs) > 0;
      },
      1));
  players[1].Send({ApocalypceBombs, freeCells});
  ASSERT_TRUE(AllHear(ApocalypceBombs, 2));
  for (const ScriptedPlayer& player : players) {
    // Two rains have passed since the clock ended, and still each player has heard of that end
    // exactly once.
    EXPECT_THAT(player.Heard<MsgGameTimer>(GameTimer),
                testing::ElementsAre(testing::Field(&MsgGameTimer::T, 0)));
  }
}

TEST_F(GameServerTest, ARatingMatchRatesItsPlayersBeforeTheWinnerHearsAndNoOtherMatchDoes) {
  settings.players = 3;
  Start();
  const auto ratingOf = [&](const std::string& guid) {
    const MasterMessage request{MMType::GetStatistics, MMContainer::GetStatistics{guid}};
    return AskMaster(client, request).MM.As<MMContainer::PlayerStatsRating>().Rating;
  };
  struct Case {
    GameTypes type;
    std::string name;
    std::vector<int> ratings;  // Of the one who falls, the one who leaves and the winner.
  };
  for (const Case& match : {Case{GameTypes::Quick, "quick", {1000, 1000, 1000}},
                            Case{GameTypes::WithFriends, "friends", {1000, 1000, 1000}},
                            Case{GameTypes::Rating, "rating", {990, 990, 1025}}}) {
    SCOPED_TRACE(match.name);
    std::vector<std::string> guids;
    // The deque still holds the players of earlier matches, so this match's three are kept apart
    // here.
    std::vector<ScriptedPlayer*> playing;
    MMContainer::Room room;
    for (int i = 0; i < settings.players; ++i) {
      // The match's name is part of the guid, so each match has fresh players and no rating
      // carries over.
      guids.push_back(fmt::format("{}{}", match.name, i));
      // Friends share the room that the host was given.
      if (i == 0 || match.type != GameTypes::WithFriends) {
        room = FindRoom(client, guids.back(), static_cast<int>(match.type));
      }
      playing.push_back(&Join(room, guids.back()));
    }
    ASSERT_TRUE(Until([&] {
      return std::ranges::all_of(playing, [](auto* each) { return each->Count(StartGame) > 0; });
    }));
    playing[0]->Send({PLayerIsDead, MsgPlayerIsDead{-1, playing[0]->Id()}});
    playing[1]->Disconnect();
    // Ratings are read right after the winner hears, so they must be settled by then. In the
    // rating match the two losers drop from 1000 to 990 and the winner rises to 1025.
    ASSERT_TRUE(Until([&] { return playing[2]->Count(GameFinished) > 0; }));
    // What the client says of its match does not count.
    AskMaster(client, {MMType::PlayerStatsQuick,
                       MMContainer::PlayerStatsQuick{.Guid = guids[2], .Result = true}});
    std::vector<int> ratings;
    for (const std::string& guid : guids) ratings.push_back(ratingOf(guid));
    EXPECT_EQ(ratings, match.ratings);
  }
}

TEST_F(GameServerTest, OverIPv6TheLastToStayWins) {
  // Some machines have no IPv6, and the test would fail there for no fault of the server.
  if (!UdpSocket(*NetAddress::Parse("::1", 0)).IsOpen()) GTEST_SKIP() << "No IPv6 loopback here";
  settings.gameServerIp = "::1";
  settings.players = 2;
  Start();
  ASSERT_NO_FATAL_FAILURE(Fill());
  players[0].Disconnect();
  ASSERT_TRUE(Until([&] { return players[1].Count(GameFinished) > 0; }));
  // The message about the one who left is already there when the winner hears the end.
  EXPECT_EQ(players[1].Heard<MsgPlayerDisconnected>(PlayerDisconnected).at(0).ID, players[0].Id());
}

TEST_F(GameServerTest, AFullRoomDeniesAndTheClientTriesItsNextAddress) {
  // A room for one is full as soon as its first player is in, so the next to join it is turned
  // away.
  settings.players = 1;
  Start();
  MMContainer::Room room = FindRoom(client, "first");
  Join(room, "first");
  ASSERT_TRUE(AllHear(StartGame));
  const ScriptedPlayer& denied = Join(room, "second");
  EXPECT_TRUE(Until([&] { return denied.State() == ClientState::ConnectionDenied; }));

  // The full room's address stays first in the list, so the client must be denied there before it
  // goes on to the second one.
  room.Endpoints.push_back(FindRoom(client, "third").Endpoints[0]);
  const ScriptedPlayer& third = Join(room, "third");
  EXPECT_TRUE(Until([&] { return third.Count(StartGame) > 0; }));
}

TEST_F(GameServerTest, AWrongKeyAndACrashBothEndInATimeOut) {
  settings.players = 2;
  // Short, so that both time outs come soon. It has to be set before Start like the other
  // settings.
  settings.shared.token.timeoutSeconds = 2;
  Start();
  const MMContainer::Room room = FindRoom(client, "true");
  const ScriptedPlayer& player = Join(room, "true");
  ASSERT_TRUE(AllHear(ID));
  // Only tokens made from here on use the wrong key; the first player has already joined with the
  // right one.
  client.token.privateKey = netcode::RandomKey();
  const ScriptedPlayer& impostor = Join(room, "false");
  ASSERT_FALSE(
      Eventually([&] { return impostor.State() != ClientState::SendingConnectionRequest; }, 0.2));
  servers->CrashGameServer();
  // The two end differently: one never got past asking, the other lost a connection that it had.
  EXPECT_TRUE(Until([&] {
    return impostor.State() == ClientState::ConnectionRequestTimedOut &&
           player.State() == ClientState::ConnectionTimedOut;
  }));
}

}  // namespace
}  // namespace ember
