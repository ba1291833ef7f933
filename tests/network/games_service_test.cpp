#include "platform/services/games_service.h"

#include "network/eventually.h"
#include "platform/storage/files.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Screen = GamesService::Screen;
using testing::ElementsAre;

// One device: its service, and a diary of what it was told.
struct Device final : Entity, RoomListener {
  // The file's name doubles as the display name, and a device made later with the same file is the
  // same account again.
  Device(const std::string& url, const std::filesystem::path& file) : service(url, file) {
    service.SetDisplayName(file.filename());
    // This handler receives only what pops up; invitations taken from the inbox do not pass
    // through it.
    service.SetInvitationHandler([this](const auto& one, bool) { invitations.push_back(one); });
    service.Authenticate([this](bool success) { signedIn = success; });
  }

  void OnRoomSetupProgress(float) override {}
  void OnRoomConnected(bool success) override { diary.push_back(success ? "connected" : "failed"); }
  void OnLeftRoom() override { diary.push_back("left"); }
  void OnParticipantLeft(const games::Participant& who) override {
    diary.push_back(who.DisplayName + " left");
  }
  void OnPeersConnected(const std::vector<std::string>&) override {}
  void OnPeersDisconnected(const std::vector<std::string>&) override {}
  void OnRealTimeMessageReceived(bool, const std::string& sender, const Bytes& data) override {
    // A message whose sender is not in the room gets a text of its own, so it would spoil the
    // diary that a test expects.
    diary.push_back(service.IsParticipant(sender) ? data : "a stranger's message");
  }

  GamesService service;
  // Empty until the service has answered, then true or false, so a failed sign-in also counts as
  // an answer.
  std::optional<bool> signedIn;
  std::vector<games::Invitation> invitations;
  std::vector<std::string> diary;
};

class GamesServiceTest : public EngineTest {
 protected:
  // Devices send their requests through the engine's Http, so it must be there before the first
  // one signs in.
  GamesServiceTest() { engine.Emplace<Http>(); }

  Device& SignIn(const std::string& name, const std::string& url) {
    Device& device = devices.emplace_back(url, folder.Path() / name);
    EXPECT_TRUE(Until([&] { return device.signedIn.has_value(); }));
    return device;
  }
  Device& SignIn(const std::string& name) {
    return SignIn(name, servers.ClientSettings().gamesServiceUrl);
  }

  // Requests move on with the engine's frames and each service with its own BeginFrame, so both
  // are driven before each look.
  bool Until(const std::function<bool()>& holds) {
    return Eventually([&] {
      Frames();
      for (Device& device : devices) device.service.BeginFrame();
      return holds();
    });
  }

  // Everyone to be invited must have signed in before. The wait ends when the host can see all
  // devices but itself.
  void InviteEveryone(Device& host) {
    host.service.CreateWithInvitationScreen(3, Ref(host));
    ASSERT_TRUE(
        Until([&] { return host.service.InvitablePlayers().size() == devices.size() - 1; }));
    for (const auto& player : host.service.InvitablePlayers()) host.service.Invite(player.Id);
  }

  // Members are destroyed in reverse order: the devices go first, while their servers and the
  // folder with their files still exist.
  TemporaryFolder folder;
  StandInServers servers{{.players = 3}};
  std::deque<Device> devices;
};

TEST_F(GamesServiceTest, FriendsGatherByPopupAndInboxAndHearTheHostOnce) {
  Device& ann = SignIn("Ann");
  Device& bob = SignIn("Bob");
  Device& cat = SignIn("Cat");
  // Cat opens her inbox before she is invited, so her invitation turns up there and not as a
  // popup, which the last check of the test confirms.
  cat.service.AcceptFromInbox(Ref(cat));
  ASSERT_NO_FATAL_FAILURE(InviteEveryone(ann));
  ASSERT_TRUE(
      Until([&] { return !bob.invitations.empty() && !cat.service.Invitations().empty(); }));
  EXPECT_EQ(bob.invitations[0].Inviter.DisplayName, "Ann");
  EXPECT_EQ(ann.service.OpenScreen(), Screen::WaitingRoom);
  bob.service.AcceptInvitation(bob.invitations[0].Id, Ref(bob));
  cat.service.ChooseFromInbox(cat.service.Invitations()[0].Id);

  ASSERT_TRUE(Until([&] { return ann.service.IsRoomConnected(); }));
  EXPECT_EQ(ann.service.OpenScreen(), Screen::None);
  // The length is given because the text has a zero byte inside; without it the string would end
  // after "room".
  const Bytes message("room\0\xff", 6);
  ann.service.SendMessageToAll(message);
  // Each guest's second entry is the host's message. Cat must have it before she leaves, or her
  // diary would lack it.
  ASSERT_TRUE(Until([&] { return bob.diary.size() == 2 && cat.diary.size() == 2; }));
  cat.service.LeaveRoom();
  ASSERT_TRUE(Until([&] { return ann.diary.size() >= 2 && bob.diary.size() >= 3; }));
  EXPECT_THAT(ann.diary, ElementsAre("connected", "Cat left"));
  EXPECT_THAT(bob.diary, ElementsAre("connected", message, "Cat left"));
  EXPECT_THAT(cat.diary, ElementsAre("connected", message, "left"));
  EXPECT_EQ(bob.invitations.size(), 1u);
  EXPECT_TRUE(cat.invitations.empty());
}

TEST_F(GamesServiceTest, ARoomFailsWhenItsHostLeavesOrTheServerTalksRubbish) {
  Device& ann = SignIn("Ann");
  Device& bob = SignIn("Bob");
  ASSERT_NO_FATAL_FAILURE(InviteEveryone(ann));
  ASSERT_TRUE(Until([&] { return !bob.invitations.empty(); }));
  bob.service.AcceptInvitation(bob.invitations[0].Id, Ref(bob));
  // Bob must be in the room before Ann closes it, or he would have nothing to lose.
  ASSERT_TRUE(Until([&] { return bob.service.CurrentRoom().has_value(); }));
  // Closing the screen while the room is still gathering makes the host leave it: Ann notes "left"
  // and Bob "failed".
  ann.service.CloseScreen();
  ASSERT_TRUE(Until([&] { return !bob.diary.empty(); }));
  EXPECT_THAT(bob.diary, ElementsAre("failed"));

  ASSERT_NO_FATAL_FAILURE(InviteEveryone(ann));
  servers.SetManner(StandInServers::Manner::Rubbish);
  // The first entry is left over from the room before, so the second is the one that the rubbish
  // caused.
  ASSERT_TRUE(Until([&] { return ann.diary.size() == 2; }));
  EXPECT_THAT(ann.diary, ElementsAre("left", "failed"));
  EXPECT_EQ(ann.service.OpenScreen(), Screen::None);
}

TEST_F(GamesServiceTest, TheLeaderboardKeepsEachAccountsBestAcrossRuns) {
  int reported = 0;
  // The second score of Ann is lower than her first and must not replace it.
  for (const auto& [name, score] : {std::pair{"Ann", 50}, {"Bob", 70}, {"Ann", 20}}) {
    // Ends the run of the device before. Ann's next sign-in reads the file that her first one
    // left, so both scores go to one account.
    devices.clear();
    const int before = reported;
    // Adds 1 on success and 0 on failure, so a refused report lets the wait below run out and
    // fails the test.
    SignIn(name).service.ReportScore(score, "board", [&](bool success) { reported += success; });
    ASSERT_TRUE(Until([&] { return reported > before; }));
  }
  GamesService& service = devices[0].service;
  service.ShowLeaderboardUI("board");
  ASSERT_TRUE(Until([&] { return service.LeaderboardState() == GamesService::Loading::Done; }));
  ASSERT_EQ(service.Leaderboard().size(), 2u);
  const games::Score& own = service.Leaderboard()[1];
  // Bob's 70 comes first, so Ann, signed in last, stands second with 50 and not 20.
  EXPECT_EQ(std::tie(own.Rank, own.Player.Id, own.Value), std::tuple(2, service.UserId(), 50));
}

TEST_F(GamesServiceTest, WithoutAnAddressEverythingFailsButAnswers) {
  Device& alone = SignIn("Ann", "");
  EXPECT_EQ(alone.signedIn, false);
  alone.service.CreateWithInvitationScreen(3, Ref(alone));
  // The failure is not reported from inside the call but with the next BeginFrame, so a listener
  // is not called back while it is still asking.
  EXPECT_TRUE(alone.diary.empty());
  alone.service.ShowLeaderboardUI("board");
  alone.service.BeginFrame();
  EXPECT_THAT(alone.diary, ElementsAre("failed"));
  EXPECT_EQ(alone.service.LeaderboardState(), GamesService::Loading::Failed);
}

}  // namespace
}  // namespace ember
