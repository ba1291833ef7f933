#include "game_state/startup/scenes.h"
#include "level_play/bombs/bomb.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_net_control.h"
#include "network/eventually.h"
#include "network/scripted_player.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "online/matchmaking/connection_checker.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/game_test.h"

namespace ember {
namespace {

using enum MessageType;

// The real game on the virtual clock and a scripted rival, in one room of the stand-in servers on
// real sockets.
class OnlineMatch : public GameTest {
 protected:
  // The configuration is written before Restart, and the wait lets the connection check and the
  // level data update finish before a test begins.
  OnlineMatch() {
    settings.configFile = configFolder.Path() / "online.json";
    servers.WriteConfig(settings.configFile);
    Restart();
    BecomeKnownPlayer(4);
    EXPECT_TRUE(Until([] {
      return ConnectionChecker::Instance->CanConnectToMaster &&
             !MultiplayerLevelDataLoader::Instance->IsUpdating();
    }));
  }

  // Each try runs frames and then updates the rival, so both sides of the connection move on
  // before the condition is checked. Until MeetTheRival creates the rival, the game runs alone.
  bool Until(const std::function<bool()>& holds) {
    return Eventually([&] {
      Frames();
      if (rival) rival->Update();
      return holds();
    });
  }

  // Up to the first frame in which the local character may move.
  void MeetTheRival() {
    GameData::SetMultiplayer(true);
    GameData::SetGameType(GameTypes::Quick);
    PrepareNetGame::Instance->RunMultiplayerGame();
    ASSERT_TRUE(Until([] { return MyClient::IsConnected(); }));
    // The rival looks for a room only after the game has connected.
    rival.emplace(servers.ClientSettings(), FindRoom(servers.ClientSettings(), "rival"),
                  MsgPlayerInfo{.PlGuid = "rival",
                                .ID = -1,
                                .Name = "Rival",
                                .CurrentMountID = 9,
                                .CurrentCharacterID = 5,
                                .Rating = 700});
    // With two players the ids are 1 and 2, so 3 minus one's own id gives the other's.
    ASSERT_TRUE(Until([] {
      return MyClient::MyCharacter && !GameData::Pause() &&
             ExtUtils::FindCharacterByID(3 - MyClient::ID);
    }));
  }

  TemporaryFolder configFolder;
  // Members are destroyed in reverse order: the rival goes first, then the servers, then the
  // folder that holds their configuration.
  StandInServers servers{{.players = 2, .matchSeconds = 60, .countdownSeconds = 0}};
  std::optional<ScriptedPlayer> rival;
};

TEST_F(OnlineMatch, TheRivalsCardBombAndDepartureReachTheGameAndItIsAVictory) {
  constexpr float kDelay = 0.06f;  // Each way.
  servers.Impair({.delay = kDelay});
  ASSERT_NO_FATAL_FAILURE(MeetTheRival());
  const int rivalId = rival->Id();
  EXPECT_EQ(rivalId, 3 - MyClient::ID);
  EXPECT_EQ(PrepareNetGame::Instance->PlInfo.at(rivalId).Name, "Rival");
  PlayerNetControl& theirs = *ExtUtils::FindCharacterByID(rivalId);
  // Mount 9 is what the rival announced, so its bomb count must have come through its player info.
  EXPECT_EQ(theirs.Get<CharacterControl>()->TotalBombs(),
            ContentDictionary::Instance->FindMount(9)->info->bombs);
  EXPECT_FALSE(MultiplayerGameController::GameWithBots);

  // The clock is the server's.
  ASSERT_TRUE(
      Until([] { return !MultiplayerGameController::Instance->GameTimer->Value().empty(); }));

  const Vec3 place = theirs.Position();
  rival->Send({ThrowBomb, MsgThrowBomb{.ID = rivalId, .X = place.x, .Y = place.y, .Z = place.z}});
  ASSERT_TRUE(Until([] { return !FindAllOfType<BombExplosion>().empty(); }));
  const float roundTrip = MyClient::RTT() / 1000;
  // RTT is in milliseconds. Two delays of 0.06 s make 0.12 s, and the tolerance accepts 0.06 to
  // 0.18 s.
  EXPECT_NEAR(roundTrip, 2 * kDelay, kDelay);
  const BombExplosion& bomb = *FindAllOfType<BombExplosion>().front();
  constexpr float kFuse = 3;
  // The fuse is shortened by the time spent on the way: at a round trip of 0.12 s, 2.88 s remain.
  EXPECT_NEAR(bomb.ExplosionInterval, kFuse - roundTrip, 0.05f);

  rival->Disconnect();
  ASSERT_TRUE(Until([] {
    const auto results = FindOfType<VictoryDeathScreenMultiplayer>();
    return results && results->victoryScreen->ActiveSelf();
  }));
  EXPECT_FALSE(ExtUtils::FindCharacterByID(rivalId));
  // The statistics travel separately from the results screen, so they are waited for on their own.
  ASSERT_TRUE(Until([&] { return !servers.StatisticsReceived().empty(); }));
  const MMContainer::PlayerStatsQuick stats = servers.StatisticsReceived().back();
  EXPECT_EQ(stats.Guid, MyClient::GUID());
  EXPECT_TRUE(stats.Result);
  EXPECT_EQ(stats.MountID, 4);

  FindOfType<VictoryDeathScreenMultiplayer>()->OnFindGame();
  ASSERT_TRUE(Until([] { return ActiveScene() == Scenes::MOUNT_SCREEN; }));
  EXPECT_EQ(MyClient::MyState(), ClientState::Disconnected);
  EXPECT_TRUE(PrepareNetGame::Instance->PlInfo.empty());
}

}  // namespace
}  // namespace ember
