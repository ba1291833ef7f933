/*
 * Plays the server's side of an online match and checks what the manager makes of its messages and
 * connection states. A test queues records on the fake server, lets frames or seconds pass, and
 * then reads the characters, the opponents' strip, the result page, the scene and what the game
 * sent back. Messages are taken in the order queued, several in a frame, while connection states
 * come one a frame. The order of queueing, and whether something arrives before, during or after
 * the countdown, is therefore part of what is tested.
 */
#include "game_state/tags.h"
#include "level_play/blocks/block.h"
#include "level_play/bombs/bomb.h"
#include "level_play/player/looks.h"
#include "level_play/player/player_net_control.h"
#include "online/match/data_visualizer.h"
#include "online/match/lost_connection_notice.h"
#include "online/match/match_map.h"
#include "online/match/opponents_strip.h"
#include "online/match/time_to_death.h"
#include "online/match_fixture.h"
#include "online/matchmaking/connection_checker.h"
#include "platform/net/reachability.h"
#include "platform/storage/localisation.h"
#include "playtest/driver.h"
#include "screens/hud/pause_menu.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cell = NavigationCell;

using MatchManager = MatchTest;

// Spawn points in reading order are (1, 1), (1, 5), (3, 1) and (3, 5), as row and column. The 4 at
// (1, 3) is a block that fire can open.
const LevelTest::Rows kArena{"#######", "#P.4.P#", "#.#.#.#", "#P...P#", "#######"};

// For characters known to be in play; a test that expects none asks `FindCharacterByID` itself.
PlayerNetControl& Character(int id) { return *ExtUtils::FindCharacterByID(id); }

bool NoticeShown() {
  const Ref<LostConnectionNotice> notice = LostConnectionNotice::Instance;
  // The notice may not exist, as outside a match scene, which counts as not shown.
  return notice && notice->page->ActiveSelf();
}

TEST_F(MatchManager, HandlesFiftyOneMessagesAFrameAndThenOneConnectionState) {
  for (int i = 0; i < 120; ++i) server.incoming.push_back({MessageType::Empty, nullptr});
  server.states = {ClientState::SendingConnectionRequest, ClientState::SendingChallengeResponse};
  std::vector<std::pair<size_t, size_t>> left;
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    left.emplace_back(server.incoming.size(), server.states.size());
  }
  // 120 - 51 leaves 69, then 18, and the third frame takes the rest. The two states go one by one
  // in the first two frames.
  EXPECT_THAT(left, ElementsAre(std::pair{69u, 1u}, std::pair{18u, 0u}, std::pair{0u, 0u}));
}

TEST_F(MatchManager, CardsAndTheStartBringEachPlayerOnToTheirSpawnPoint) {
  StartOnlineMatch(kArena, 2, 4);
  // Watches from here on, after the real start, so it counts just the repeated card and the
  // repeated start.
  const LogWatch traces(Log::Level::Debug);
  server.Queue(MessageType::PlayerInfo, Card(3));
  server.incoming.push_back({MessageType::StartGame, nullptr});
  Frames(2);
  EXPECT_EQ(ActiveScene(), Scenes::MULTIPLAYER_SCENE);
  EXPECT_EQ(traces.Count("Alredy got info from this player..."), 1);
  EXPECT_EQ(traces.Count("Message 'Start game' came several times..."), 1);
  PassCountdown();

  EXPECT_EQ(Manager().PlInfo.size(), 4);
  EXPECT_EQ(Manager().PlInfo.at(2).Name, GameData::CharacterName());
  // Ids map to spawn points in reading order: the second is (1, 5), and player 4 gets the fourth,
  // (3, 5).
  EXPECT_EQ(PlayerCell(), Cell(1, 5));
  EXPECT_EQ(&Character(2).Object(), LocalCharacter().Get());
  // Exactly one character is steered from this device; the others wait for the server's updates.
  for (const int id : {1, 3, 4}) EXPECT_FALSE(Character(id).IsLocal()) << id;
  EXPECT_EQ(CellOf(Character(4).Position()), Cell(3, 5));
  EXPECT_EQ(Manager().NGameState, PrepareNetGame::NetGameState::Started);
}

TEST_F(MatchManager, PlayMessagesReachTheCharactersThatTheyName) {
  StartOnlineMatch(kArena, 1, 3);
  PassCountdown();
  const Vec3 goal = ExtUtils::NavigationGridToPos({1, 4});
  server.Queue(MessageType::Update, MsgUpdate{.ID = 2, .X = goal.x, .Y = goal.y, .V = 3, .D = 3});
  // `Id1` deals the damage and `Id2` takes it, so it's the local player who is left with two
  // hearts.
  server.Queue(MessageType::DamageToPlayer, MsgDamageToPlayer{.Id1 = 3, .Id2 = 1});
  server.Queue(MessageType::BonusSpawn, MsgBonusSpawn{.X = 1, .Y = 3, .B = 0});
  server.Queue(MessageType::PickBonus, MsgPickUpBonus{.PlayerID = 3, .X = 1, .Y = 3});
  // Repeats the bonus after it was picked. The field must end without one, so a cell doesn't give
  // its bonus twice.
  server.Queue(MessageType::BonusSpawn, MsgBonusSpawn{.X = 1, .Y = 3, .B = 0});
  Wait(1);
  EXPECT_EQ(CellOf(Character(2).Position()), Cell(1, 4));
  EXPECT_EQ(Hearts(), 2);
  EXPECT_EQ(Character(3).Get<CharacterControl>()->TotalBombs(), 2);
  EXPECT_THAT(CellsOf(Tags::BONUS), IsEmpty());

  const auto& strip = FindOfType<PlayersRatingUI>()->Players;
  server.Queue(MessageType::PlayerDisconnected, MsgPlayerDisconnected{.ID = 3});
  // An update that still comes after its rider has left must neither fail nor bring the rider
  // back.
  server.Queue(MessageType::Update, MsgUpdate{.ID = 3});
  Wait(0.5f);
  EXPECT_FALSE(ExtUtils::FindCharacterByID(3));
  EXPECT_FALSE(Manager().PlInfo.contains(3));
  // The strip leaves out the local player, so slot 0 is player 2 and slot 1 is player 3.
  EXPECT_TRUE(strip[1].IsDisconnected);
  EXPECT_TRUE(strip[1].DisconnectedIcon->ActiveSelf());
  EXPECT_FALSE(strip[0].IsDisconnected);
}

// Each costs only its own message: the one after it still arrives.
TEST_F(MatchManager, WhatDoesNotFitTheMatchIsDroppedAlone) {
  StartOnlineMatch(kArena, 1, 2);
  PassCountdown();
  const Vec3 near = ExtUtils::NavigationGridToPos({1, 4});
  // Writes the message as text, so that values can be sent which the typed record couldn't hold,
  // such as 1e39, too large for a float.
  const auto update = [&](std::string_view x, int direction) {
    return fmt::format(R"({{"MsgType":4,"Msg":{{"ID":2,"X":{},"Y":{},"Z":0,"V":3,"D":{}}}}})", x,
                       near.y, direction);
  };
  // In order: a pick-up off the map, a bonus at a negative cell, a coordinate beyond a float's
  // range, one that is finite but far away, an unknown direction, a bomb far outside the field and
  // a word in place of a number.
  const std::vector<std::string> misfits{
      R"({"MsgType":5,"Msg":{"PlayerID":2,"X":40,"Y":3}})",
      R"({"MsgType":10,"Msg":{"X":-1,"Y":3,"B":0}})",
      update("1e39", 2),
      update("2.0e7", 2),
      update(std::to_string(near.x), 7),
      fmt::format(R"({{"MsgType":6,"Msg":{{"ID":2,"X":{},"Y":{},"Z":0}}}})", near.x * 20, near.y),
      R"({"MsgType":8,"Msg":{"Id1":"three","Id2":1}})",
  };
  for (const std::string& text : misfits)
    server.incoming.push_back(Message::UnpackFromString(text));
  const Vec3 goal = ExtUtils::NavigationGridToPos({3, 5});
  // A valid update behind the misfits: if one of them stopped the queue, rider 2 wouldn't reach
  // (3, 5).
  server.Queue(MessageType::Update, MsgUpdate{.ID = 2, .X = goal.x, .Y = goal.y, .V = 3, .D = 1});
  Wait(0.6f);
  // One error for each misfit, so none is dropped silently and none is reported twice.
  EXPECT_EQ(log.Take(Log::Level::Error).size(), misfits.size());
  EXPECT_EQ(CellOf(Character(2).Position()), Cell(3, 5));
  EXPECT_FALSE(Manager().PlInfo.contains(4));
  EXPECT_THAT(server.Sent(MessageType::ThrowBomb), IsEmpty());
}

TEST_F(MatchManager, ARiderThatThisCopyLacksPlaysInTheDefaultLook) {
  std::vector<int> connected;
  GameObject& ear = CreateObject("ear");
  ear.KeepAcrossScenes();
  PrepareNetGame::OnPlayerConnected->Subscribe(
      ear, [&](const MsgPlayerInfo& card) { connected.push_back(card.ID); });
  const int unknownRider = 99;
  // The test needs an id that the content really lacks.
  ASSERT_FALSE(ContentDictionary::Instance->FindCharacter(unknownRider));
  SetMap(kArena);
  GameData::SetMultiplayer(true);
  // Queues by hand what `StartOnlineMatch` would, because player 2's card has to carry the unknown
  // rider.
  server.Queue(MessageType::ID, MsgIntWrapper{1});
  MsgPlayerInfo stranger = Card(2);
  stranger.CurrentCharacterID = unknownRider;
  server.Queue(MessageType::PlayerInfo, stranger);
  server.incoming.push_back({MessageType::StartGame, nullptr});
  Frames(3);
  PassCountdown();

  EXPECT_THAT(connected, ElementsAre(2));
  // The card keeps the id as it was sent; the default is chosen only where the rider is drawn.
  EXPECT_EQ(Manager().PlInfo.at(2).CurrentCharacterID, unknownRider);
  // The first character of the content stands in, on the mount as well as in the opponents' strip.
  const CharacterCardContent& look = *ContentDictionary::Instance->characters.front();
  const RiderSwitcher& saddle = *Character(2).Object().GetInChildren<RiderSwitcher>();
  EXPECT_EQ(saddle.front->sprite, look.skin->front);
  EXPECT_EQ(saddle.side->sprite, look.skin->side);
  EXPECT_EQ(FindOfType<PlayersRatingUI>()->Players[0].Avatar->sprite, look.smallAvatar);

  // Its moves and bombs are played like anyone's.
  const Vec3 goal = ExtUtils::NavigationGridToPos({3, 5});
  server.Queue(MessageType::Update, MsgUpdate{.ID = 2, .X = goal.x, .Y = goal.y, .V = 3, .D = 1});
  server.Queue(MessageType::ThrowBomb, MsgThrowBomb{.ID = 2, .X = goal.x, .Y = goal.y});
  Wait(0.6f);
  EXPECT_EQ(CellOf(Character(2).Position()), Cell(3, 5));
  EXPECT_EQ(FindAllOfType<BombExplosion>().size(), 1);
}

TEST_F(MatchManager, TheServersClockEndsInTheRainOfTheCellsItChooses) {
  StartOnlineMatch(kArena, 1, 2);
  Match().SetGameTimer(30);
  EXPECT_EQ(Match().GameTimer->Value(), "");  // Before the countdown is over.
  PassCountdown();
  const Color calm = Match().GameTimer->style.color;
  // Sends one tick of the server's clock and gives the text shown and whether it still has its
  // usual colour.
  const auto show = [&](int seconds) {
    server.Queue(MessageType::GameTimer, MsgGameTimer{seconds});
    Frames();
    return std::pair{Match().GameTimer->Value(), Match().GameTimer->style.color == calm};
  };
  EXPECT_EQ(show(10), std::pair(std::string("00:10"), true));
  // The warning colour begins at 9, not at 10.
  EXPECT_EQ(show(9), std::pair(std::string("00:09"), false));
  EXPECT_EQ(show(0).first, "00:00");
  // Once the clock has reached zero, a later tick of 5 doesn't start it again.
  EXPECT_EQ(show(5).first, "00:00");

  const auto requests = server.Sent(MessageType::ApocalypceBombs);
  // Zero makes the game ask for bombs once and send the free cells along, from which the server
  // chooses.
  ASSERT_EQ(requests.size(), 1);
  const auto free = requests[0].Msg.As<MsgApocalypceBombs>();
  ASSERT_EQ(free.X.size(), free.Y.size());
  for (size_t i = 0; i < free.Count(); ++i) EXPECT_TRUE(OnMatchMap(Cell{free.X[i], free.Y[i]}));
  // Four cells in the first row beside the block, three in the second and five in the third.
  EXPECT_EQ(free.Count(), 12);  // The open ground, the spawns and the players.

  // Pairs that both lists reach, and of those the cells on the map.
  server.incoming.push_back(
      Message::UnpackFromString(R"({"MsgType":15,"Msg":{"X":[1,3,30,3],"Y":[2,1,1]}})"));
  Frames();
  // The lists pair up as (1, 2), (3, 1) and (30, 1), and the fourth X has no Y. Row 30 is off the
  // map, so two bombs fall.
  EXPECT_EQ(FindAllOfType<ApocalypseBombExplosion>().size(), 2);
}

// The server tells the end of its clock once, whether the scene is still loading or counting.
TEST_F(MatchManager, AClockThatRanOutBeforeTheCountdownEndedEndsItsClockAfterIt) {
  for (const bool beforeTheScene : {true, false}) {
    SCOPED_TRACE(beforeTheScene ? "before the scene" : "during the countdown");
    // Both rounds share one server, and the requests of the first would spoil the count of the
    // second.
    server.sent.clear();
    // Queued ahead of the cards and the start, so it is handled before there is a match scene.
    if (beforeTheScene) server.Queue(MessageType::GameTimer, MsgGameTimer{0});
    StartOnlineMatch(kArena, 1, 2);
    if (!beforeTheScene) {
      Wait(1);
      server.Queue(MessageType::GameTimer, MsgGameTimer{0});
    }
    // Ends 1.8 s into the countdown in the first round and 2.8 s in the second. Both are short of
    // its three seconds, so the clock must still be blank.
    Wait(kCountdown - 1.2f);
    EXPECT_EQ(Match().GameTimer->Value(), "");
    EXPECT_THAT(server.Sent(MessageType::ApocalypceBombs), IsEmpty());
    PassCountdown();
    EXPECT_EQ(Match().GameTimer->Value(), "00:00");
    // The early news is neither lost nor acted on twice.
    EXPECT_EQ(server.Sent(MessageType::ApocalypceBombs).size(), 1);
    PrepareNetGame::LeaveMatch();
  }
}

TEST_F(MatchManager, AnyNamedWinnerIsThisDevicesVictory) {
  StartOnlineMatch(kArena, 1, 2);
  PassCountdown();
  // -1 names nobody, so two seconds later there is still no page.
  server.Queue(MessageType::GameFinished, MsgGameFinished{-1});
  Wait(2);
  EXPECT_EQ(ResultShown(), "");
  // The winner named is player 2 and this device plays as 1, yet it shows a victory. The page
  // follows after about a second, hence the looks at 0.9 and 1.1 s.
  server.Queue(MessageType::GameFinished, MsgGameFinished{2});
  Wait(0.9f);
  EXPECT_EQ(ResultShown(), "");
  Wait(0.2f);
  EXPECT_EQ(ResultShown(), "victory");
}

// The field is every device's: under the page it plays on, so the rain falls there as elsewhere.
TEST_F(MatchManager, UnderAnOnlinePageOnlyTheLocalRiderStopsAndNoOtherPageFollows) {
  StartOnlineMatch(kArena, 1, 2);
  PassCountdown();
  server.Queue(MessageType::GameFinished, MsgGameFinished{1});
  Wait(1.1f);
  ASSERT_EQ(ResultShown(), "victory");
  // Unlike after a match with bots, the game isn't paused here; only the local rider stops
  // answering the keys.
  EXPECT_FALSE(GameData::Pause());
  const Cell start = PlayerCell();
  Hold(Key::Right, 0.5f);
  EXPECT_EQ(PlayerCell(), start);

  // (1, 4) lies beside the block at (1, 3), so the blast must open it even under the page.
  server.Queue(MessageType::ApocalypceBombs, MsgApocalypceBombs{.X = {1}, .Y = {4}});
  Frames();
  EXPECT_EQ(FindAllOfType<ApocalypseBombExplosion>().size(), 1);
  // Longer than a rain bomb lasts.
  Wait(3.2f);
  EXPECT_THAT(FindAllOfType<ApocalypseBombExplosion>(), IsEmpty());
  EXPECT_EQ(server.Sent(MessageType::BonusSpawn).size(), 1);  // Its fire opened the block.

  Player().Kill();
  Wait(Match().DelayBeforeDeath + 1);
  // The rider's death after the victory must not put the defeat page in its place.
  EXPECT_EQ(ResultShown(), "victory");
}

// Told of its victory, the rider is out of play before its page shows: what falls on it after
// costs nothing, and the server and the others hear of no hit and no death.
TEST_F(MatchManager, AWinnerInTheRainIsNeitherHurtNorReported) {
  StartOnlineMatch(kArena, 1, 2);
  PassCountdown();
  const Cell own = PlayerCell();
  const int hearts = Hearts();
  const auto rainOnThePlayer = [&] {
    server.Queue(MessageType::ApocalypceBombs, MsgApocalypceBombs{.X = {own.x}, .Y = {own.y}});
    Frames();
  };
  // It bursts half a second after the news, while the page is still to come.
  rainOnThePlayer();
  // The bomb lasts about three seconds and the page comes a second after the news, so the burst
  // falls between the two.
  Wait(2.5f);
  server.Queue(MessageType::GameFinished, MsgGameFinished{1});
  Wait(1.1f);
  ASSERT_EQ(ResultShown(), "victory");
  // A second bomb, this time with the page already up.
  rainOnThePlayer();
  Wait(3.5f);
  EXPECT_THAT(FindAllOfType<ApocalypseBombExplosion>(), IsEmpty());
  EXPECT_EQ(Hearts(), hearts);
  EXPECT_FALSE(Player().IsDead());

  // A direct kill is the harder case: it needs no hit, and still no death may be reported.
  Player().Kill();
  Wait(1);
  EXPECT_THAT(server.Sent(MessageType::DamageToPlayer), IsEmpty());
  EXPECT_THAT(server.Sent(MessageType::PLayerIsDead), IsEmpty());
}

TEST_F(MatchManager, ARiderWhoDiedAndThenLeftKeepsOnlyTheDeadMark) {
  StartOnlineMatch(kArena, 1, 3);
  PassCountdown();
  // Three hits in player 1's name, one for each heart, kill player 2 before the news that it has
  // left.
  for (int hit = 0; hit < 3; ++hit) {
    server.Queue(MessageType::DamageToPlayer, MsgDamageToPlayer{.Id1 = 1, .Id2 = 2});
    Wait(1.1f);
  }
  server.Queue(MessageType::PlayerDisconnected, MsgPlayerDisconnected{.ID = 2});
  server.Queue(MessageType::PlayerDisconnected, MsgPlayerDisconnected{.ID = 3});
  Wait(0.5f);
  const auto& strip = FindOfType<PlayersRatingUI>()->Players;
  std::vector<std::pair<bool, bool>> marks;
  for (const auto& slot : strip) {
    marks.emplace_back(slot.DeadIcon->ActiveSelf(), slot.DisconnectedIcon->ActiveSelf());
  }
  // Pairs of dead and disconnected: the death of player 2 hides its leaving, player 3 has just
  // left, and the third slot is unused.
  EXPECT_THAT(marks,
              ElementsAre(std::pair(true, false), std::pair(false, true), std::pair(false, false)));
  EXPECT_FALSE(strip[2].root->ActiveSelf());  // Two opponents for three places.
  // Both marks tint the portrait the same way.
  EXPECT_EQ(strip[0].Avatar->color, strip[1].Avatar->color);
}

TEST_F(MatchManager, TheDebugOverlayKeepsOneLineAValue) {
  StartOnlineMatch(kArena, 1, 2);
  DataVisualizer& overlay = *DataVisualizer::Instance;
  overlay.Show = true;
  // Three frames pass after each change, and the list below still has one line a name, so a value
  // is rewritten in place and not added again.
  Frames(3);
  overlay.ShowValue("Fps", "60");
  Frames(3);
  std::vector<std::string> lines;
  for (const Ref<Text>& line : overlay.Object().GetAllInChildren<Text>()) {
    lines.push_back(line->Value());
  }
  EXPECT_THAT(lines, ElementsAre("Ping = 0", "Fps = 60"));
  overlay.Set("Fps", "59");
  // `Set` changes a value that is already there. An unknown name costs one error in the log and
  // adds nothing, which is why reading it below throws.
  overlay.Set("Nope", "1");
  EXPECT_THAT(log.Take(Log::Level::Error),
              ElementsAre(testing::HasSubstr("Add name to this value first!")));
  EXPECT_EQ(overlay["Fps"], "59");
  EXPECT_THROW(overlay["Nope"], std::out_of_range);
}

TEST_F(MatchManager, ARefusedConnectionLeadsBackToTheMenuAndOutOfAFriendsRoom) {
  const LogWatch traces{Log::Level::Debug};
  server.states = {ClientState::Connected, ClientState::ConnectionDenied};
  GameData::SetMultiplayer(true);
  GameData::SetGameType(GameTypes::WithFriends);
  // One frame handles one state, so this reaches `Connected` and sends the card, while the refusal
  // waits for the next frame.
  Frames();
  const auto cards = server.Sent(MessageType::PlayerInfo);
  ASSERT_EQ(cards.size(), 1);
  // The server hasn't given this device a number yet, and -1 says so.
  EXPECT_EQ(cards[0].Msg.As<MsgPlayerInfo>().ID, -1);
  EXPECT_EQ(cards[0].Msg.As<MsgPlayerInfo>().CurrentMountID, GameData::MountID());
  Wait(1);
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());
  // The friends' room is left exactly once.
  EXPECT_EQ(traces.Count("Выход из комнаты..."), 1);
}

// Three endings of a connection lead out of the match; any other leaves the player in it.
TEST_F(MatchManager, OnlyAFailedConnectionEndsTheMatch) {
  const std::vector<std::pair<ClientState, bool>> endings{
      {ClientState::InvalidConnectToken, true}, {ClientState::ConnectionRequestTimedOut, true},
      {ClientState::ConnectionDenied, true},    {ClientState::ConnectionTimedOut, false},
      {ClientState::Disconnected, false},       {ClientState::ConnectTokenExpired, false}};
  for (const auto& [state, leaves] : endings) {
    SCOPED_TRACE(NameOf(state));
    StartOnlineMatch(kArena, 1, 2);
    PassCountdown();
    server.states.push_back(state);
    Wait(1);
    EXPECT_EQ(ActiveScene(), leaves ? Scenes::MENU : Scenes::MULTIPLAYER_SCENE);
    // The cards go with the match: cleared where the player is led out, kept where the match goes
    // on.
    EXPECT_EQ(Manager().PlInfo.empty(), leaves);
    // Needed after the endings that leave the player in the match, so the next round can start its
    // own.
    PrepareNetGame::LeaveMatch();
  }
}

// A server gone silent can end the match no more: the field stands still under a notice whose
// button leads out, and the pause page no longer says that the match goes on.
TEST_F(MatchManager, ATimedOutConnectionStopsTheFieldUnderANoticeThatLeadsToTheMenu) {
  StartOnlineMatch(kArena, 1, 2);
  PassCountdown();
  pause& menu = *FindOfType<pause>();
  // Opens the pause page first, so the notice has to close it and not merely appear on an empty
  // field.
  menu.PauseButton();
  const auto pauseTexts = [&] {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : menu.pausePanel->GetAllInChildren<Text>()) {
      texts.push_back(text->Value());
    }
    return texts;
  };
  const std::string goesOn = Localise("hud.match_goes_on");
  // The line must be there before the timeout, or its absence afterwards would prove nothing.
  ASSERT_THAT(pauseTexts(), testing::Contains(goesOn));
  EXPECT_FALSE(NoticeShown());

  server.states.push_back(ClientState::ConnectionTimedOut);
  Wait(0.5f);
  EXPECT_EQ(ActiveScene(), Scenes::MULTIPLAYER_SCENE);
  EXPECT_TRUE(NoticeShown());
  EXPECT_THAT(Driver::VisibleTexts(), testing::Contains(Localise("match.lost.title")));
  EXPECT_FALSE(menu.pausePanel->ActiveSelf());
  EXPECT_THAT(pauseTexts(), testing::Not(testing::Contains(goesOn)));
  // The pause button can't be pressed either, so the page can't be opened over the notice.
  EXPECT_FALSE(Driver::FindPressable("pause"));
  const Ref<PointerHandler> button = Driver::FindPressable("lost_connection_menu");
  ASSERT_TRUE(button);

  // Nothing moves, and no page pays for a match that nobody can finish.
  EXPECT_TRUE(GameData::Pause());
  const Cell start = PlayerCell();
  Hold(Key::Right, 0.5f);
  EXPECT_EQ(PlayerCell(), start);
  // Even a death, which would otherwise bring the defeat page after the delay, must leave the
  // notice alone.
  Player().Kill();
  Wait(Match().DelayBeforeDeath + 1);
  EXPECT_EQ(ResultShown(), "");
  EXPECT_TRUE(NoticeShown());

  // Presses and releases in separate frames at the button's centre, so the tap takes the same path
  // as a player's.
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    Use<Input>().Push(PointerEvent{phase, button->Get<Rect>()->ScreenBounds().Centre()});
    Frames();
  }
  Wait(1);
  EXPECT_EQ(ActiveScene(), Scenes::MENU);
  EXPECT_FALSE(GameData::Multiplayer());
  EXPECT_FALSE(GameData::Pause());
  EXPECT_TRUE(Manager().PlInfo.empty());
}

// The notice is for a match that this device plays with others and that has no result yet; one
// that comes while the next match scene loads shows there.
TEST_F(MatchManager, ATimedOutConnectionShowsTheNoticeOnlyWhereAMatchCanNoLongerEnd) {
  StartOnlineMatch(kArena, 1, 2);
  PassCountdown();
  // First case: the match already has its result, so the timeout changes nothing and the victory
  // stays.
  server.Queue(MessageType::GameFinished, MsgGameFinished{1});
  Wait(1.1f);
  ASSERT_EQ(ResultShown(), "victory");
  server.states.push_back(ClientState::ConnectionTimedOut);
  Wait(0.5f);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(ResultShown(), "victory");
  PrepareNetGame::LeaveMatch();

  SetMap(kArena);
  GameData::SetMultiplayer(true);
  // Second case: the same news meets a match with bots, which needs no server.
  server.states.push_back(ClientState::ConnectionTimedOut);
  Manager().StartGameWithBots();
  Wait(kCountdown + kSpawn);
  EXPECT_FALSE(NoticeShown());
  PrepareNetGame::LeaveMatch();

  Enter(Scenes::MENU);
  GameData::SetMultiplayer(true);
  // Third case: the start and the timeout come together from the menu, so the state is taken
  // before the match scene is ready. The notice has to wait for that scene.
  server.incoming.push_back({MessageType::StartGame, nullptr});
  server.states.push_back(ClientState::ConnectionTimedOut);
  Wait(0.5f);
  EXPECT_EQ(ActiveScene(), Scenes::MULTIPLAYER_SCENE);
  EXPECT_TRUE(NoticeShown());

  // Without any network the device's own screen says what is wrong, alone, and the field stays
  // still.
  Use<Reachability>().SetProbe([] { return false; });
  // The device's own screen replaces the notice and doesn't cover it. Once the network is back the
  // notice returns, as the connection to the server is still lost.
  Frames(2);
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(ConnectionChecker::Instance->NoConnectionScreen->ActiveSelf());
  EXPECT_TRUE(GameData::Pause());
  Use<Reachability>().SetProbe([] { return true; });
  Frames(2);
  EXPECT_TRUE(NoticeShown());
}

}  // namespace
}  // namespace ember
