/*
 * Checks how invitations and rooms of friends act on the game's state and scenes. The tests call
 * the listener's callbacks directly, as the platform's service would, let some frames pass and
 * then look at the popup, the shared `GameData` flags and the active scene. The last one runs the
 * whole way from a match with bots, through an accepted invitation, to the selection screen.
 */
#include "game_state/startup/scenes.h"
#include "online/friends/multiplayer_listener.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace ember {
namespace {

class FriendsTest : public GameTest {
 protected:
  static GooglePlayMultiplayerListener& Listener() {
    return *GooglePlayMultiplayerListener::Instance;
  }
};

TEST_F(FriendsTest, AnInvitationShowsItsInvitersNameOrNoNameAndNoPortraitWithoutOne) {
  using Names = std::pair<std::string, std::string>;
  // An empty name falls back to a fixed text, and one of three million letters is cut to 14. None
  // of the three inviters has a portrait.
  for (const auto& [name, shown] :
       {Names{"Ann", "Ann"}, {"", "No name"}, {std::string(3'000'000, 'W'), "WWWWWWWWWWWWWW"}}) {
    Listener().OnInvitationReceived({.Id = "room", .Inviter = {.Id = "a", .DisplayName = name}},
                                    false);
    Frames();
    ASSERT_TRUE(Listener().InvintationPopup->ActiveSelf());
    const auto popup = Listener().InvintationPopup->Get<InvintationPopup>();
    EXPECT_EQ(popup->InvitingName->Value(), shown);
    EXPECT_FALSE(popup->InvitingAvatar->ActiveSelf());
    EXPECT_EQ(Listener().IncomingInvitation->Id, "room");
    // Closes the popup, so the next round proves that a new invitation opens it again.
    popup->DeclineButtonClick();
    EXPECT_FALSE(Listener().InvintationPopup->ActiveSelf());
  }
}

TEST_F(FriendsTest, InNoRoomNobodyCanHandOverAGameServer) {
  // This device is in no room, so whoever sends is a stranger.
  Listener().OnRealTimeMessageReceived(true, "stranger", Bytes("room"));
  EXPECT_FALSE(GameData::RoomWithFriendsCreated());
  EXPECT_TRUE(MatchmakingClient::Instance->RoomWithFriendsInfoReceived.empty());
}

TEST_F(FriendsTest, LeavingTheRoomWhileWaitingLeadsToTheMenuButElsewhereOnlyClearsTheFlag) {
  // First half: the flag is set, but the game isn't on the waiting page, so the scene must stay as
  // it is.
  GameData::SetRoomWithFriendsCreated(true);
  Listener().OnLeftRoom();
  Frames(2);
  EXPECT_FALSE(GameData::RoomWithFriendsCreated());
  EXPECT_EQ(ActiveScene(), Scenes::EMPTY);

  // Second half: the same call from the waiting page also ends multiplayer and goes to the menu.
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::WithFriends);
  GameData::SetRoomWithFriendsCreated(true);
  Enter(Scenes::WAITING_PLAYERS);
  Listener().OnLeftRoom();
  Frames(3);
  EXPECT_FALSE(GameData::RoomWithFriendsCreated());
  EXPECT_FALSE(GameData::Multiplayer());
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
}

TEST_F(FriendsTest, AnInvitationAcceptedDuringABotsMatchLeavesIt) {
  BecomeKnownPlayer();
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::Quick);
  // Without a server, a bots match at once.
  MatchmakingClient::Instance->ConnectToServer();
  Wait(1);
  // Without this the rest would prove nothing, as there would be no match to leave.
  ASSERT_EQ(ActiveScene(), Scenes::MULTIPLAYER_SCENE);
  Listener().OnInvitationReceived({.Id = "room", .Inviter = {.Id = "a", .DisplayName = "Ann"}},
                                  false);
  Frames();
  Listener().InvintationPopup->Get<InvintationPopup>()->AcceptButtonClick();
  Wait(1);
  // Multiplayer stays on: the player moves from one match to the preparation of another, not to
  // the menu.
  EXPECT_EQ(ActiveScene(), Scenes::LEVEL_SKIN_SELECTION);
  EXPECT_TRUE(GameData::Multiplayer());
  // Else the friends' match would meet the bots' cards and a match already started.
  EXPECT_TRUE(PrepareNetGame::Instance->PlInfo.empty());
  EXPECT_EQ(PrepareNetGame::Instance->NGameState, PrepareNetGame::NetGameState::WaitingPlayers);
  EXPECT_FALSE(MultiplayerGameController::GameWithBots);
}

}  // namespace
}  // namespace ember
