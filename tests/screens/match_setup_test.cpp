/*
 * Taps through the set-up of a match, from its kind and style to the mount and the room, with the
 * online service replaced by a spy. The spy notes calls in order, so a test compares the whole
 * sequence and a call too many fails as surely as one left out.
 */
#include "screens/match_setup/level_skin_selection.h"
#include "screens/online_play.h"
#include "support/menu_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Whatever is not overridden here behaves as in OfflinePlay and leaves no note.
struct OnlineSpy final : OfflinePlay {
  void CheckMapUpdates() override { calls.push_back("maps"); }
  void RunMultiplayerGame() override { calls.push_back("search"); }
  void LeaveMatchFlow() override { calls.push_back("leave"); }
  bool IsAcceptingInvitation() const override { return invited; }
  void AcceptInvitation() override { calls.push_back("accept"); }
  void SetIsServer(bool isServer) override { calls.push_back(isServer ? "host" : "guest"); }
  void CreateRoom() override { calls.push_back("create"); }
  void OpenInvitationInbox() override { calls.push_back("inbox"); }

  std::vector<std::string> calls;
  bool invited = false;
};

class MatchSetup : public MenuTest {
 protected:
  MatchSetup() {
    Engine::Current().Provide<OnlinePlay>(std::unique_ptr<OnlinePlay>(std::move(_spy)));
    Use<World>().RegisterScene(Scenes::WAITING_PLAYERS, [](SceneBuilder&) {});
  }

 private:
  // Must be declared before `online`, which binds to the object while this pointer still owns it.
  // The constructor then moves ownership to the engine, which leaves this pointer null but the
  // reference good, as the object itself stays in place.
  std::unique_ptr<OnlineSpy> _spy = std::make_unique<OnlineSpy>();

 protected:
  OnlineSpy& online = *_spy;
};

TEST_F(MatchSetup, TheKindAndStyleReachTheSearchAndGoingBackLeavesIt) {
  GameData::SetPrevScene(Scenes::LEVEL_SELECTION);
  Tap({"multiplayer", "rating", "iceland", "play"});
  EXPECT_EQ(GameData::GameType(), GameTypes::Rating);
  EXPECT_EQ(*LevelSkinSelectionController::MultiplayerLevelTier, 1);
  BackKey();
  EXPECT_THAT(online.calls, ElementsAre("maps", "search", "leave"));
  EXPECT_FALSE(GameData::Multiplayer());

  // The second visit begins afresh, and leaves the match flow.
  Tap({"multiplayer", "back"});
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());
}

TEST_F(MatchSetup, TheRoomButtonsReplaceTheWholeCarousel) {
  MountSettings(3).SetAvailable(true);
  MountSettings(6).SetAvailable(true);
  Tap({"multiplayer", "friends", "default", "next", "with_friends"});
  for (const int id : {0, 3, 6}) EXPECT_FALSE(Shows(Mount(id).info->mountName));
  BackKey();
  // The carousel must keep its place behind the room buttons: the first next went from mount 0 to
  // 3, so this one reaches 6. Had it begun again, it would stop at 3.
  Tap({"next", "with_friends", "create_room"});
  EXPECT_EQ(GameData::MountID(), 6);
  EXPECT_EQ(ActiveScene(), Scenes::WAITING_PLAYERS);

  Enter(Scenes::MOUNT_SCREEN);
  Tap({"with_friends", "join_room"});
  EXPECT_THAT(online.calls, ElementsAre("maps", "host", "create", "guest", "inbox"));
}

TEST_F(MatchSetup, AnInvitationSkipsTheKindAndTheRoomButtons) {
  // Set before the scene is entered, so that the invitation already holds when the styles come up.
  // The one tap on with_friends then joins as guest, with no room button between.
  online.invited = true;
  GameData::SetMultiplayer(true);
  Enter(Scenes::LEVEL_SKIN_SELECTION);
  Tap({"fireland", "with_friends"});
  EXPECT_THAT(online.calls, ElementsAre("guest", "accept"));
  EXPECT_EQ(ActiveScene(), Scenes::WAITING_PLAYERS);
}

}  // namespace
}  // namespace ember
