#include "game_state/startup/scenes.h"
#include "network/eventually.h"
#include "online/client/my_client.h"
#include "online/friends/multiplayer_listener.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/matchmaking/connection_checker.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/graphics/picture.h"
#include "platform/services/games_service.h"
#include "platform/storage/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stand_in_servers/stand_in_servers.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Manner = StandInServers::Manner;

// The log line that marks a search ending in a game with bots; its count tells whether and how
// often that happened.
constexpr std::string_view kBotsStart = "Запускается игра с ботами!";

// The real game, on the virtual clock, against the stand-in servers on real sockets.
class OnlineGameTest : public GameTest {
 protected:
  // Starts the servers and restarts the game on their config, then runs frames until the master
  // server answers, the maps are up to date and the player is signed in. It asserts inside, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop with it.
  void Connect(StandInSettings serverSettings = {}) {
    // A folder equal to the default means that the caller chose none, so the game's own arenas are
    // served.
    if (serverSettings.mapsFolder == StandInSettings{}.mapsFolder) {
      serverSettings.mapsFolder = Assets::Folder() / "levels/arenas";
    }
    // The order matters: the config can be written once the servers run, and the restart comes
    // after the config it is to use.
    servers.emplace(serverSettings);
    settings.configFile = configFolder.Path() / "online.json";
    servers->WriteConfig(settings.configFile);
    Restart();
    ASSERT_TRUE(Until([] {
      return ConnectionChecker::Instance->CanConnectToMaster && !Loader().IsUpdating() &&
             Use<GamesService>().IsAuthenticated();
    }));
  }

  // Runs frames before each look at the condition, so an answer that has arrived gets a chance to
  // be handled.
  bool Until(const std::function<bool()>& holds) {
    return Eventually([&] {
      Frames();
      return holds();
    });
  }

  // Frames at the wall clock's pace, for a server whose own waits are in real time.
  bool UntilInRealTime(const std::function<bool()>& holds, double seconds) {
    const double start = NetNow();
    for (int frames = 0; NetNow() - start < seconds;) {
      if (holds()) return true;
      // Frames are owed by elapsed time: at 50 frames a second, half a second in, 25 are due. If
      // it is behind, the loop catches up without sleeping, otherwise it sleeps a millisecond.
      if (frames < (NetNow() - start) * fps) {
        Frames();
        ++frames;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    // A last look, since the final frame before the deadline may have made it true.
    return holds();
  }

  static MatchmakingClient& Client() { return *MatchmakingClient::Instance; }
  static MultiplayerLevelDataLoader& Loader() { return *MultiplayerLevelDataLoader::Instance; }
  static std::vector<std::string> HeldMaps() {
    std::vector<std::string> names;
    for (const auto& map : Catalogue().multiplayerLevels) names.push_back(map.name);
    return names;
  }

  // The mode and type are set before the search starts, and they stay set until something resets
  // them, which several tests check.
  void Search(GameTypes type) {
    GameData::SetMultiplayer(true);
    GameData::SetGameType(type);
    Client().ConnectToServer();
  }

  // Watches from Debug up, so that progress messages such as "Updated 7 files." can be counted as
  // well as errors.
  LogWatch traces{Log::Level::Debug};
  TemporaryFolder configFolder;
  // Optional because it starts only after its settings are known, and one test destroys it while
  // the game runs.
  std::optional<StandInServers> servers;
};

// Serves three good maps and four whose names hold path parts or nothing. All seven are counted as
// updated, but each of the four logs an error and is neither held nor written.
TEST_F(OnlineGameTest, MapsAreDownloadedIntoTheirFolderAndNowhereElseWhateverTheirNames) {
  TemporaryFolder served;
  for (const char* name : {"1", "2", "4"}) {
    std::filesystem::copy(Assets::Folder() / fmt::format("levels/arenas/{}.json", name),
                          served.Path());
  }
  LevelContentData evil = LevelContentData::Parse(*Assets::Read("levels/arenas/3.json"));
  // The bad name is in the content; the file itself gets a harmless one from the name's length.
  // The lengths 9, 3, 0 and 5 differ, so no file overwrites another.
  for (const char* name : {"../escape", "a/b", "", "..\\up"}) {
    evil.name = name;
    ASSERT_TRUE(WriteFileAtomically(served.Path() / fmt::format("evil{}.json", evil.name.size()),
                                    evil.ToText()));
  }
  ASSERT_NO_FATAL_FAILURE(Connect({.mapsFolder = served.Path()}));
  EXPECT_THAT(HeldMaps(), UnorderedElementsAre("1", "2", "4"));
  EXPECT_EQ(traces.Count("Updated 7 files."), 1);
  EXPECT_EQ(traces.Take(Log::Level::Error).size(), 4u);

  // The walk is recursive, so a map written into a neighbouring folder would show here as an extra
  // name.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(files, UnorderedElementsAre("1.json", "2.json", "4.json"));
  MatchmakingClient::SetupLevel("4");
  EXPECT_TRUE(GameData::CurrentMultiplayerLevel()->Content);

  // A map that changed on the server replaces the one that is held.
  evil.name = "2";
  // The content still comes from arena 3; with the new version it must take the place of the held
  // "2".
  evil.version = "7";
  ASSERT_TRUE(WriteFileAtomically(served.Path() / "2.json", evil.ToText()));
  Loader().CheckUpdates();
  Loader().CheckUpdates();
  ASSERT_TRUE(Until([] { return !Loader().IsUpdating(); }));
  // The second asked nothing: the server sends the misnamed maps again, with the changed one.
  EXPECT_EQ(traces.Count("Updated 5 files."), 1);
  EXPECT_EQ(Catalogue().FindMultiplayerLevel("2")->version, "7");
  traces.Take(Log::Level::Error);
}

// Two unplayable maps are served beside a good one. Each must be fetched and reported once a
// version, even over a restart, or every check would download it again.
TEST_F(OnlineGameTest, AMapThatNoMatchCanBePlayedOnIsDownloadedOnceAVersionAndNeverPlayed) {
  TemporaryFolder served;
  std::filesystem::copy(Assets::Folder() / "levels/arenas/1.json", served.Path());
  LevelContentData map = LevelContentData::Parse(*Assets::Read("levels/arenas/2.json"));
  map.name = "5";
  map.version = "1";
  // Turns every seat into another cell, then puts seats in cells 1 to 3 of the second row. With
  // four players to a match that is one seat too few.
  for (auto& row : map.map) std::ranges::replace(row, CellKey("P"), CellKey("2"));
  std::fill_n(map.map[1].begin() + 1, kMatchPlayers - 1, "P");
  ASSERT_TRUE(WriteFileAtomically(served.Path() / "5.json", map.ToText()));
  LevelContentData wide = map;
  wide.name = "6";
  // One row more than the limit, made by repeating the last row. The expected message speaks of 65
  // rows, so the limit is 64.
  wide.map.resize(kLargestMapSide + 1, map.map.back());
  ASSERT_TRUE(WriteFileAtomically(served.Path() / "6.json", wide.ToText()));
  const auto checkAndWait = [&] {
    Loader().CheckUpdates();
    ASSERT_TRUE(Until([] { return !Loader().IsUpdating(); }));
  };
  // A refused map is absent from the catalogue, and choosing it by name still gives a current
  // level, but one without content.
  const auto neverPlayed = [&] {
    EXPECT_THAT(HeldMaps(), ElementsAre("1"));
    MatchmakingClient::SetupLevel("5");
    EXPECT_FALSE(GameData::CurrentMultiplayerLevel()->Content);
    MatchmakingClient::SetupLevel("6");
    EXPECT_FALSE(GameData::CurrentMultiplayerLevel()->Content);
  };

  // The start-up's check, then the menu's and an invitation's.
  ASSERT_NO_FATAL_FAILURE(Connect({.mapsFolder = served.Path()}));
  checkAndWait();
  checkAndWait();
  // Three checks have run by now, the one at start-up and two by hand, yet each map was sent once.
  EXPECT_EQ(servers->TimesMapSent("5"), 1);
  EXPECT_EQ(servers->TimesMapSent("6"), 1);
  EXPECT_EQ(servers->TimesMapSent("1"), 1);
  neverPlayed();
  EXPECT_THAT(
      traces.Take(Log::Level::Error),
      UnorderedElementsAre("The map \"5\" of version \"1\" is kept out of play: it seats 3 of "
                           "the 4 players of a match in the style \"default\"",
                           testing::StartsWith("The map \"6\" of version \"1\" is kept out of "
                                               "play: it is 65 rows")));

  // The next run knows them from the folder, and says nothing of them.
  Restart();
  ASSERT_TRUE(Until([] { return !Loader().IsUpdating() && !Loader().OfflineMode; }));
  checkAndWait();
  // The servers outlived the restart, so their counts cover both runs; still 1 means that the
  // second run asked for nothing again.
  EXPECT_EQ(servers->TimesMapSent("5"), 1);
  EXPECT_EQ(servers->TimesMapSent("6"), 1);
  neverPlayed();
  EXPECT_THAT(traces.Take(Log::Level::Error), ElementsAre());

  // A new version is a new map: sent once, and refused once.
  map.version = "2";
  ASSERT_TRUE(WriteFileAtomically(served.Path() / "5.json", map.ToText()));
  checkAndWait();
  checkAndWait();
  // The total over both versions: version 1 once and version 2 once, despite two checks.
  EXPECT_EQ(servers->TimesMapSent("5"), 2);
  neverPlayed();
  EXPECT_THAT(traces.Take(Log::Level::Error),
              ElementsAre(testing::StartsWith("The map \"5\" of version \"2\" is kept out")));
}

// The server names the map by an id that counts from zero while the names count from one, so id 3
// is the level "4".
TEST_F(OnlineGameTest, ASearchConnectsToTheRoomOfAHeldMap) {
  ASSERT_NO_FATAL_FAILURE(Connect({.players = 2, .mapId = 3}));
  BecomeKnownPlayer();
  Search(GameTypes::Quick);
  ASSERT_TRUE(Until([] { return MyClient::IsConnected(); }));
  EXPECT_FALSE(Client().RoomGuid.empty());
  // The port is chosen at run time, so it is only compared with zero; the pair shows address and
  // port together on failure.
  EXPECT_EQ(std::pair(Client().RoomIP, Client().RoomPort > 0),
            std::pair(std::string("127.0.0.1"), true));
  EXPECT_EQ(GameData::CurrentMultiplayerLevel()->Name, "4");
  EXPECT_EQ(traces.Count(kBotsStart), 0);
}

// Twenty seconds of real time: longer than any request's bound once was, short of the game's own
// thirty seconds for a search.
TEST_F(OnlineGameTest, AMasterServerThatHoldsASearchOpenWhileItsRoomFormsGivesTheMatch) {
  // Seconds that the server keeps the request open. The wait below runs at the wall clock's pace,
  // because frames run flat out could pass the game's own limit on a search before the server
  // answers.
  constexpr float kHeld = 20;
  ASSERT_NO_FATAL_FAILURE(Connect({.players = 2, .mapId = 3, .findGameDelay = kHeld}));
  BecomeKnownPlayer();
  const double start = NetNow();
  Search(GameTypes::Quick);
  ASSERT_TRUE(UntilInRealTime([] { return MyClient::IsConnected(); }, 2 * kHeld));
  // Proves that the server really held the answer, so the match did not come early by some other
  // way.
  EXPECT_GE(NetNow() - start, kHeld);
  EXPECT_EQ(traces.Count(kBotsStart), 0);
  EXPECT_TRUE(traces.Take(Log::Level::Error).empty());
}

// Id 41 is the map "42", which the arenas lack. A rating search then falls back to bots, while a
// search with friends leaves multiplayer without starting a bot game.
TEST_F(OnlineGameTest, ARoomOnAMapThatIsNotHeldIsAFailedSearch) {
  ASSERT_NO_FATAL_FAILURE(Connect({.players = 2, .mapId = 41}));
  BecomeKnownPlayer();
  Search(GameTypes::Rating);
  ASSERT_TRUE(Until([&] { return traces.Count(kBotsStart) == 1; }));
  EXPECT_THAT(traces.Take(Log::Level::Error),
              ElementsAre(testing::HasSubstr("map 42 is not held")));
  EXPECT_FALSE(MyClient::IsConnected());
  // The failed search must not have left the unknown map chosen.
  EXPECT_NE(GameData::CurrentMultiplayerLevel()->Name, "42");

  Search(GameTypes::WithFriends);
  ASSERT_TRUE(Until([] { return !GameData::Multiplayer(); }));
  // Still the one from the rating search above.
  EXPECT_EQ(traces.Count(kBotsStart), 1);
  traces.Take(Log::Level::Error);
}

// Takes the three ways a server can be up and yet useless, one after another in the same run, and
// then removes it altogether.
TEST_F(OnlineGameTest, AMasterServerThatFailsTalksRubbishOrFallsSilentLeadsToBots) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  BecomeKnownPlayer();
  int bots = 0;
  for (const Manner manner : {Manner::Failing, Manner::Rubbish, Manner::Silent}) {
    servers->SetManner(manner);
    Search(GameTypes::Quick);
    // The count is never reset, so each manner must add exactly one: 1, then 2, then 3.
    ASSERT_TRUE(Until([&] { return traces.Count(kBotsStart) == bots + 1; })) << int(manner);
    ++bots;
    EXPECT_FALSE(Client().IsRoutineRunning("FindRoom"));
  }
  servers->SetManner(Manner::Normal);
  // Gone altogether: the upload at quit gives up in time.
  servers.reset();
  // Real time, since the game's own clock is virtual. The three seconds cover quitting with no
  // server there and booting again.
  const double before = NetNow();
  Restart();
  EXPECT_LT(NetNow() - before, 3);
  traces.Take(Log::Level::Error);
}

// A silent server keeps the search waiting, so that it is surely still running when the player
// leaves.
TEST_F(OnlineGameTest, EveryWayBackToTheMenuEndsTheSearchToo) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  BecomeKnownPlayer();
  servers->SetManner(Manner::Silent);
  // Each kind of search is paired with a way out that belongs to it: the no-connection screen for
  // a quick match, and leaving the room for one with friends.
  const std::pair<GameTypes, void (*)()> ways[]{
      {GameTypes::Quick, [] { NoConnScreenController::GoToMenu(); }},
      {GameTypes::WithFriends, [] { GooglePlayMultiplayerListener::Instance->OnLeftRoom(); }}};
  for (const auto& [type, leave] : ways) {
    Enter(Scenes::WAITING_PLAYERS);
    Search(type);
    Frames();
    ASSERT_TRUE(Client().IsRoutineRunning("FindRoom"));
    // Else its answer, once the network is back, would carry the player from the menu to a match.
    leave();
    EXPECT_FALSE(Client().IsRoutineRunning("FindRoom")) << int(type);
    EXPECT_FALSE(GameData::Multiplayer());
  }
  servers->SetManner(Manner::Normal);
}

// A host on another device of the games service, which hears nothing.
struct OtherDevice final : Entity, RoomListener {
  // Signs in at once with a file of its own, so that it is a different account from the game's.
  // The result is dropped here; whoever makes one waits until the service says it is
  // authenticated.
  explicit OtherDevice(const StandInServers& servers, const std::filesystem::path& file)
      : service(servers.ClientSettings().gamesServiceUrl, file) {
    service.Authenticate([](bool) {});
  }
  void OnRoomSetupProgress(float) override {}
  void OnRoomConnected(bool) override {}
  void OnLeftRoom() override {}
  void OnParticipantLeft(const games::Participant&) override {}
  void OnPeersConnected(const std::vector<std::string>&) override {}
  void OnPeersDisconnected(const std::vector<std::string>&) override {}
  void OnRealTimeMessageReceived(bool, const std::string&, const Bytes&) override {}

  GamesService service;
};

// This game, and a host on another device that invites it to a room of two.
class FriendsRoomTest : public OnlineGameTest {
 protected:
  // Leaves every test with an invitation already received. Each step waits for the one before: the
  // host signs in, opens a room with one place to fill, sees who can be invited, invites this
  // game's user, and the game's listener then holds the invitation.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Connect({.players = 2}));
    BecomeKnownPlayer();
    host.emplace(*servers, configFolder.Path() / "host");
    ASSERT_TRUE(Step([&] { return host->service.IsAuthenticated(); }));
    host->service.CreateWithInvitationScreen(1, Ref(*host));
    ASSERT_TRUE(Step([&] { return !host->service.InvitablePlayers().empty(); }));
    host->service.Invite(Use<GamesService>().UserId());
    ASSERT_TRUE(Step([&] { return Listener().IncomingInvitation.has_value(); }));
  }

  // The game's frames do not drive the host's service, so its frame is begun by hand each time.
  // Use this and not Until whenever the host has to send or hear something.
  bool Step(const std::function<bool()>& holds) {
    return Until([&] {
      host->service.BeginFrame();
      return holds();
    });
  }

  static GooglePlayMultiplayerListener& Listener() {
    return *GooglePlayMultiplayerListener::Instance;
  }

  // Made in SetUp, because it needs the address of running servers.
  std::optional<OtherDevice> host;
};

// The picture loads over several frames. While a new one loads the old one must be gone, and if
// loading fails the whole avatar is hidden.
TEST_F(FriendsRoomTest, TheInvitationShowsTheInvitersPictureOrNoneIfItCannotBeHad) {
  const auto popup = Listener().InvintationPopup->Get<InvintationPopup>();
  const Ref<RawImage> avatar = popup->InvitingAvatar->Get<RawImage>();
  ASSERT_TRUE(Step([&] { return avatar->picture != nullptr; }));
  EXPECT_TRUE(popup->InvitingAvatar->ActiveSelf());
  EXPECT_EQ(avatar->picture->size.x, 96);
  // White leaves the picture's colours as they are, with no tint left over.
  EXPECT_EQ(Pixel::From(avatar->color), Pixel::From(Color::Hex(0xffffff)));

  // An address that serves no picture, and one that serves something else.
  const std::string site = servers->ClientSettings().gamesServiceUrl;
  for (const std::string& url : {site + "/../avatars/nobody.png", site}) {
    SCOPED_TRACE(url);
    games::Invitation invitation = *Listener().IncomingInvitation;
    invitation.Inviter.AvatarUrl = url;
    // Handed straight to the listener, so the first two checks see the state before any frame has
    // run: avatar on, picture empty.
    Listener().OnInvitationReceived(invitation, false);
    EXPECT_TRUE(popup->InvitingAvatar->ActiveSelf());
    EXPECT_EQ(avatar->picture, nullptr);
    EXPECT_TRUE(Step([&] { return !popup->InvitingAvatar->ActiveSelf(); }));
  }
}

// Pictures of players that show anywhere on screen.
size_t PicturesShown() {
  size_t shown = 0;
  for (const auto& root : Use<World>().Roots()) {
    for (const Ref<RawImage>& image : root->GetAllInChildren<RawImage>()) {
      // Adds one only for an image that has a picture and whose object and parents are active, so
      // hidden screens do not count.
      shown += image->picture && image->Object().ActiveInHierarchy();
    }
  }
  return shown;
}

TEST_F(FriendsRoomTest, TheLeaderboardAndTheRoomShowEachPlayersPicture) {
  // The popup shows the inviter's picture, which would add one to the counts below.
  Listener().InvintationPopup->SetActive(false);
  const std::string& board = GooglePlayServicesInit::Instance->LeaderboardId;
  // The board is read once when it opens, so both scores must have arrived first.
  int reported = 0;
  // Adds one for a success and nothing for a failure, so 2 means that both scores were accepted.
  host->service.ReportScore(1500, board, [&](bool done) { reported += done; });
  Use<GamesService>().ReportScore(1400, board, [&](bool done) { reported += done; });
  ASSERT_TRUE(Step([&] { return reported == 2; }));
  // The starting point: with nothing shown yet, the two below can come only from the board.
  EXPECT_EQ(PicturesShown(), 0);
  Use<GamesService>().ShowLeaderboardUI(board);
  EXPECT_TRUE(Step([] { return PicturesShown() == 2; }));
  Use<GamesService>().CloseScreen();

  // A room of its own: the player, and the host to invite.
  Use<GamesService>().CreateWithInvitationScreen(1, Ref(Listener()));
  EXPECT_TRUE(Step([] { return PicturesShown() == 2; }));
}

// The longest text that shows anywhere on screen.
std::string LongestTextShown() {
  std::string longest;
  for (const auto& root : Use<World>().Roots()) {
    for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
      const std::string value = text->Value();
      // Length is in bytes, and of equal texts the first one stays.
      if (text->Object().ActiveInHierarchy() && value.size() > longest.size()) longest = value;
    }
  }
  return longest;
}

// The longest text on screen is compared with the cut name exactly, so one uncut copy anywhere
// would fail the test.
TEST_F(FriendsRoomTest, AnotherPlayersHugeNameShowsCutOnTheBoardAndInTheRoom) {
  Listener().InvintationPopup->SetActive(false);
  // As long as the games service takes.
  host->service.SetDisplayName(std::string(100'000, 'W'));
  const std::string& board = GooglePlayServicesInit::Instance->LeaderboardId;
  bool reported = false;
  host->service.ReportScore(1500, board, [&](bool done) { reported = done; });
  ASSERT_TRUE(Step([&] { return reported; }));
  const std::string cut(GameData::kNameLetters, 'W');

  Use<GamesService>().ShowLeaderboardUI(board);
  // A board row puts the rank before the name, and the host's is the first.
  EXPECT_TRUE(Step([&] { return LongestTextShown() == "1. " + cut; }));
  Use<GamesService>().CloseScreen();
  Use<GamesService>().CreateWithInvitationScreen(1, Ref(Listener()));
  // In the room the name stands alone. On failure the size is printed, not a text that may have
  // 100,000 letters.
  EXPECT_TRUE(Step([&] { return LongestTextShown() == cut; })) << LongestTextShown().size();
}

// The hand-over tells the guests which room to join, so the game takes it from the host and
// ignores anyone else in the room.
TEST_F(FriendsRoomTest, InAJoinedRoomAStrangersHandOverIsIgnoredAndTheHostsIsTaken) {
  // Logged when a hand-over is accepted; its count tells taken from ignored.
  constexpr std::string_view kTaken = "GooglePlayMultiplayerListener - Полученно сообщение!!!";
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::WithFriends);
  Use<GamesService>().AcceptInvitation(Listener().IncomingInvitation->Id, Ref(Listener()));
  // Both sides must be connected before the host sends, or the message might have nobody to reach.
  ASSERT_TRUE(Step(
      [&] { return Use<GamesService>().IsRoomConnected() && host->service.IsRoomConnected(); }));

  // Calls the listener directly, so the checks that follow need no frames to run first.
  Listener().OnRealTimeMessageReceived(true, "stranger", Bytes("a room"));
  EXPECT_EQ(traces.Count(kTaken), 0);
  EXPECT_FALSE(GameData::RoomWithFriendsCreated());
  EXPECT_TRUE(Client().RoomWithFriendsInfoReceived.empty());

  // The same words from the host are taken (and, being no room, lead back).
  host->service.SendMessageToAll(Bytes("a room"));
  EXPECT_TRUE(Step([&] { return traces.Count(kTaken) == 1; }));
  traces.Take(Log::Level::Error);
}

TEST_F(OnlineGameTest, SignedInTheScoreIsTheLastAnswersAndTheMenuSaysNothingOfSigningIn) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  GooglePlayServicesInit& signIn = *GooglePlayServicesInit::Instance;
  Use<GamesService>().ReportScore(1234, signIn.LeaderboardId, [](bool) {});
  // The getter does not wait: it returns the last answer it has, still 0 here, and later calls see
  // 1234 once it has arrived.
  EXPECT_EQ(signIn.GetScoreFromPlayService(), 0);
  EXPECT_TRUE(Until([&] { return signIn.GetScoreFromPlayService() == 1234; }));

  // Signed in, the menu says nothing of signing in.
  Enter(Scenes::MENU);
  Frames(2);
  ASSERT_TRUE(signIn.FailLogin);
  EXPECT_FALSE(signIn.FailLogin->Get<Text>()->Enabled());
}

// Boots the game against one stored profile after another and checks which side wins by its
// LastUpdateDate: a newer server copy is taken, an older one is overwritten, and an unreadable
// date changes neither.
TEST_F(OnlineGameTest, AProfileIsRestoredFromTheServerAndTheNewerOneWins) {
  const std::string guid = GameData::GUID();
  const int mountId = Catalogue().mounts.at(4)->info->mountId;
  StandInSettings serverSettings;
  // Started without Connect, because the profile has to be on the server before the game boots.
  servers.emplace(serverSettings);
  servers->StoreProfile({.Guid = guid,
                         .Name = "Restored",
                         .LastUpdateDate = "01/02/2024 03:04:05",
                         .CurrentMountID = mountId,
                         .Coins = 4321,
                         .Gems = 12});
  settings.configFile = configFolder.Path() / "online.json";
  servers->WriteConfig(settings.configFile);
  Restart();
  // The stored profile has no rating, so the 1000 is a separate answer to wait for.
  ASSERT_TRUE(Until([] { return GameData::Coins() == 4321 && GameData::Rating() == 1000; }));
  EXPECT_EQ(GameData::PlayerName(), "Restored");
  EXPECT_EQ(GameData::MountID(), mountId);
  // The profile names the mount only as the current one, and that is enough to make it bought.
  EXPECT_TRUE(MountSettings(mountId).Bought());
  EXPECT_EQ(GameData::GooglePlayServicesID(), Use<GamesService>().UserId());

  // The same account with a copy no older than the server's uploads its own.
  GameData::SetCoins(5000);
  // The upload is finished when Quit returns, so the server can be asked straight away.
  engine->Quit();
  // That upload was the one at quit.
  EXPECT_EQ(servers->Profile(guid)->Coins, 5000);
  servers->StoreProfile({.Guid = guid, .Name = "Newer", .LastUpdateDate = "01/02/2025 00:00:00"});
  BootGame(engine.emplace(engineSettings), settings);
  ASSERT_TRUE(Until([] { return GameData::PlayerName() == "Newer"; }));

  // The upload at quit would replace these, so they are stored after it.
  const auto rebootWith = [&](const MMContainer::PlayerProfile& profile) {
    engine->Quit();
    servers->StoreProfile(profile);
    BootGame(engine.emplace(engineSettings), settings);
  };
  // The older copy loses, and the game's own goes up in its place, which turns the server's name
  // back into "Newer".
  rebootWith({.Guid = guid, .Name = "Older", .LastUpdateDate = "01/02/2000 00:00:00"});
  ASSERT_TRUE(Until([&] { return servers->Profile(guid)->Name == "Newer"; }));
  EXPECT_EQ(GameData::PlayerName(), "Newer");

  // A date that cannot be read settles nothing either way.
  rebootWith({.Guid = guid, .Name = "Garbled", .LastUpdateDate = "soon", .Coins = 1});
  ASSERT_TRUE(Until([&] { return traces.Count("Invalid date string: soon") == 1; }));
  // Nothing signals that an upload will not come, so some frames pass to give a wrong one time to
  // show.
  for (int i = 0; i < 30; ++i) Frames();
  EXPECT_EQ(servers->Profile(guid)->Name, "Garbled");
  EXPECT_EQ(GameData::PlayerName(), "Newer");
  traces.Take(Log::Level::Error);
}

// The name is cut on its way in, so the player's data, the games service and the upload at quit
// all carry the short one.
TEST_F(OnlineGameTest, AHugeNameInTheServersProfileIsCutAndGoesBackCut) {
  const std::string guid = GameData::GUID();
  servers.emplace();
  servers->StoreProfile({.Guid = guid,
                         .Name = std::string(3'000'000, 'W'),
                         .LastUpdateDate = "01/02/2024 03:04:05",
                         .Coins = 4321});
  settings.configFile = configFolder.Path() / "online.json";
  servers->WriteConfig(settings.configFile);
  Restart();
  ASSERT_TRUE(Until([] { return GameData::Coins() == 4321; }));
  const std::string cut(GameData::kNameLetters, 'W');
  EXPECT_EQ(GameData::PlayerName(), cut);
  EXPECT_EQ(Use<GamesService>().DisplayName(), cut);
  engine->Quit();
  EXPECT_EQ(servers->Profile(guid)->Name, cut);
}

TEST_F(OnlineGameTest, StatisticsAndProgressReachTheServerAndBack) {
  ASSERT_NO_FATAL_FAILURE(Connect());
  BecomeKnownPlayer();
  // Sent in the background; the test polls the server's record until it arrives.
  Client().SendQuickMatchStatistics(
      {.Guid = GameData::GUID(), .Result = true, .Kills = 2, .TotalTime = 90});
  ASSERT_TRUE(Until([&] { return servers->StatisticsReceived().size() == 1; }));
  EXPECT_EQ(servers->StatisticsReceived()[0].Kills, 2);

  // The rating moves only with rating matches, which the game server reports.
  GameData::SetRating(0);
  Client().GetUpdatedStatistics();
  ASSERT_TRUE(Until([] { return GameData::Rating() == 1000; }));
  // Started by hand, so the test need not wait for the game to ask for the players' progress.
  Client().StartRoutine(Client().UpdateInfo());
  ASSERT_TRUE(Until([] { return !Client().GlobalPlayersProgress.empty(); }));
  EXPECT_EQ(Client().GlobalPlayersProgress[0].Name, "Tess");
}

}  // namespace
}  // namespace ember
