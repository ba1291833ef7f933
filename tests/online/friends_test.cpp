#include "game_state/startup/scenes.h"
#include "online/friends/multiplayer_listener.h"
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
  for (const auto& [name, shown] : {std::pair{"Ann", "Ann"}, {"", "No name"}}) {
    Listener().OnInvitationReceived({.Id = "room", .Inviter = {.Id = "a", .DisplayName = name}},
                                    false);
    Frames();
    ASSERT_TRUE(Listener().InvintationPopup->ActiveSelf());
    const auto popup = Listener().InvintationPopup->Get<InvintationPopup>();
    EXPECT_EQ(popup->InvitingName->Value(), shown);
    EXPECT_FALSE(popup->InvitingAvatar->ActiveSelf());
    EXPECT_EQ(Listener().IncomingInvitation->Id, "room");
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
  GameData::SetRoomWithFriendsCreated(true);
  Listener().OnLeftRoom();
  Frames(2);
  EXPECT_FALSE(GameData::RoomWithFriendsCreated());
  EXPECT_EQ(ActiveScene(), Scenes::EMPTY);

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

}  // namespace
}  // namespace ember
