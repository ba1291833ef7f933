#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST_F(OnlinePlayTest, FriendsGatherInARoomFromAnInvitation) {
  PlaytestCrowd crowd({"ann", "bob"}, Serve({.players = 2}));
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

  // Once the room is full, the games service's screens close on both.
  for (const std::string who : {"ann", "bob"}) {
    EXPECT_TRUE(crowd.Until(who, [](const Json& answer) {
      return PlaytestCrowd::HasButton(answer, "exit") && !PlaytestCrowd::HasButton(answer, "close");
    })) << who;
  }
}

}  // namespace
}  // namespace ember
