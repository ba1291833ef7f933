/*
 * Takes network messages from a queue each frame, checks the places and cells they name against
 * the map, and passes them on to characters, blocks and the match's controllers. PlInfo holds the
 * players' cards: online they come one by one and the local card joins at the start, while a bots
 * match fills the table at once. Events that may come before the match scene exists are kept as
 * flags, which Update hands on when their receiver appears. LeaveMatch ends the search and the
 * connection before it clears the shared state.
 */
#include "online/match/prepare_net_game.h"

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "game_state/startup/scenes.h"
#include "game_state/tags.h"
#include "level_play/blocks/block.h"
#include "level_play/player/player_net_control.h"
#include "online/match/data_visualizer.h"
#include "online/match/lost_connection_notice.h"
#include "online/match/match_map.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/time_to_death.h"
#include "online/matchmaking/matchmaking_client.h"
#include "online/online_settings.h"
#include "platform/services/games_service.h"
#include "screens/menu/main_menu.h"

namespace ember {
namespace {

constexpr int kLocalIds = 4;
constexpr int kHighestBotLevel = 9;
constexpr int kRiders = 8;
constexpr int kBotRatingBelow = -45;
constexpr int kBotRatingAbove = 44;

// What the network names must fit the match; anything else costs only its own message.
void Require(bool fits, std::string_view what) {
  if (!fits) throw std::invalid_argument(fmt::format("the message names {}", what));
}

// Finds the character by its id and runs the handler on it. Without such a character nothing
// happens, so a message about one that is already gone is simply dropped.
template <class Handle>
void ForCharacter(int id, Handle handle) {
  if (const Ref<PlayerNetControl> character = ExtUtils::FindCharacterByID(id)) handle(*character);
}

// Makes up an opponent near the local player: a mount of the same league and a rating close by.
// The upper bound of each range is exclusive, hence the + 1: levels run from 1 to 9, and a local
// rating of 1000 gives 955 to 1044. A league without mounts throws, since there would be nothing
// to pick from.
MsgPlayerInfo BotCard(int id, int league) {
  const auto mounts = ContentDictionary::Instance->FindMountsInLeague(league);
  if (mounts.empty())
    throw std::runtime_error(fmt::format("there is no mount in league {}", league));
  return {.PlGuid = MyClient::GUID(),
          .ID = id,
          .Name = GameData::CharacterName(),
          .Lvl = Random::Range(1, kHighestBotLevel + 1),
          .CurrentMountID =
              mounts[static_cast<size_t>(Random::Range(0, static_cast<int>(mounts.size())))]
                  ->info->mountId,
          .CurrentCharacterID = Random::Range(0, kRiders),
          .Rating = GameData::Rating() + Random::Range(kBotRatingBelow, kBotRatingAbove + 1)};
}

}  // namespace

void PrepareNetGame::OnCreate() {
  if (!Instance) Instance = *this;
}

void PrepareNetGame::Update() {
  if (DataVisualizer::Instance) {
    DataVisualizer::Instance->ShowValue("Ping", fmt::format("{}", MyClient::RTT()));
  }
  // A time of 0 that came before the match scene is handed over here, once its controller exists.
  // The flag is lowered first, so it is told only once.
  if (_clockRanOut && MultiplayerGameController::Instance) {
    _clockRanOut = false;
    MultiplayerGameController::Instance->SetGameTimer(0);
  }
  // The loss waits in the same way until the scene's notice is there to show it.
  if (_connectionLost && LostConnectionNotice::Instance) {
    _connectionLost = false;
    LostConnectionNotice::Instance->Show();
  }
  // Messages go before the state, so those already queued, up to the frame's limit, are handled
  // before a lost connection is acted on.
  TakeMessages();
  ProcessStates();
}

void PrepareNetGame::TakeMessages() {
  // The limit keeps a long queue from holding up the frame; what is left waits for the next one.
  for (_msgCounter = 0; _msgCounter <= kMaxMsgsPerFrame; ++_msgCounter) {
    const std::optional<Message> msg = wire.take();
    if (!msg) return;
    // Caught inside the loop, so a message that throws doesn't take the rest of the queue with it.
    try {
      ProcessMessages(*msg);
    } catch (const std::exception& error) {
      Log::Error("ProcessMessages(msg) \n {}", error.what());
    }
  }
}

void PrepareNetGame::RunMultiplayerGame() {
  Log::Debug("PrepareNetGame - запуск RunMultiplayerGame()");
  Log::Debug("PrepareNetGame - GameData.RoomWithFriendsCreated = {}",
             GameData::RoomWithFriendsCreated());
  MatchmakingClient& matchmaking = *MatchmakingClient::Instance;
  matchmaking.GetUpdatedStatistics();
  if (GameData::RoomWithFriendsCreated()) {
    matchmaking.ConnectToCreatedRoom();
  } else {
    matchmaking.ConnectToServer();
  }
  // A bots match has no use for the waiting scene, and a player who is already in it isn't sent
  // there again.
  if (MultiplayerGameController::GameWithBots) return;
  if (ActiveScene() != Scenes::WAITING_PLAYERS) {
    LoadingScreen::LoadScene(Scenes::WAITING_PLAYERS, true);
  }
}

void PrepareNetGame::StartGameWithBots() {
  // Comes before anything else, so that the scene started below finds a level with a map.
  HoldMatchMap();
  PlInfo.clear();
  MsgPlayerInfo mine = GetMyPlayerInfo();
  // The local player gets one of the ids 1 to 4 at random and bots take the other three: with 3
  // drawn, the bots are 1, 2 and 4.
  const int localId = Random::Range(1, kLocalIds + 1);
  mine.ID = localId;
  _myPlInfo = mine;
  MyClient::ID = localId;
  PlInfo[localId] = mine;
  const int league = ExtUtils::GetLeague(GameData::MountID());
  for (int id = 1; id <= kLocalIds; ++id) {
    if (id != localId) PlInfo[id] = BotCard(id, league);
  }
  // Both are set before the scene is started, because the match code reads GameWithBots as it
  // starts, and a start message from the server is ignored once the state is Started.
  NGameState = NetGameState::Started;
  MultiplayerGameController::GameWithBots = true;
  MainMenuController::StartMultiplayerGame();
}

void PrepareNetGame::ResetMultiplayerStuff() {
  if (Instance) {
    Instance->PlInfo.clear();
    Instance->NGameState = NetGameState::WaitingPlayers;
    // Lets the next connection send the local card again.
    Instance->_send = false;
    Instance->_clockRanOut = false;
    Instance->_connectionLost = false;
  }
  // These two belong to no instance, so they are cleared even when there is no manager. Left set,
  // they would make the next online match run as a bots match.
  MultiplayerGameController::GameWithBots = false;
  MultiplayerGameController::Bots->clear();
  if (MatchmakingClient::Instance) MatchmakingClient::Instance->StopTimerForGameWithBots();
}

void PrepareNetGame::LeaveMatch() {
  // A room request still on its way could otherwise connect a player who has left.
  if (MatchmakingClient::Instance) MatchmakingClient::Instance->StopSearch();
  // Disconnects before the reset, so the cards and the state are cleared only after the client has
  // been told to stop.
  MyClient::Disconnect();
  ResetMultiplayerStuff();
}

// The result points into PlInfo. It must not be kept for long, since a departure or a reset
// removes the card under it.
const MsgPlayerInfo* PrepareNetGame::GetPlayerInfo(int spawnID) const {
  Log::Debug("Try to get player info with ID = {}", spawnID);
  const auto card = PlInfo.find(spawnID);
  return card == PlInfo.end() ? nullptr : &card->second;
}

// Builds the card afresh from GameData and also replaces the stored one. Its ID is -1 each time,
// so an ID already received is lost from the stored card, and callers that need it must put it
// back, as StartGame does.
MsgPlayerInfo PrepareNetGame::GetMyPlayerInfo() {
  _myPlInfo = MsgPlayerInfo{.PlGuid = MyClient::GUID(),
                            .ID = -1,
                            .Name = GameData::CharacterName(),
                            .Lvl = GameData::PlayerLevel(),
                            .CurrentMountID = GameData::MountID(),
                            .CurrentCharacterID = GameData::CharacterID(),
                            .Rating = GameData::Rating()};
  return *_myPlInfo;
}

void PrepareNetGame::SendMyPlayerInfo() {
  if (_send) return Log::Debug("You have already sent your player info.");
  Log::Debug("Sending my player info...");
  // Counts as sent only if the client is connected, so a call made too early can be repeated.
  _send = MyClient::IsConnected();
  Send(MessageType::PlayerInfo, GetMyPlayerInfo());
}

void PrepareNetGame::Send(MessageType type, const Payload& payload) {
  if (Instance) Instance->wire.send({type, payload});
}

void PrepareNetGame::SendBonusSpawn(NavigationCell cell, int bonusType) {
  Send(MessageType::BonusSpawn, MsgBonusSpawn{.X = cell.x, .Y = cell.y, .B = bonusType});
}

void PrepareNetGame::ProcessMessages(const Message& msg) {
  Log::Debug("!!!ProcessMessages msg = {}", msg.PackToString());
  Log::Debug("!!!ProcessMessages msg.MsgType = {}", NameOf(msg.MsgType));
  switch (msg.MsgType) {
    case MessageType::ID: {
      MyClient::ID = msg.Msg.As<MsgIntWrapper>().Number;
      Log::Debug("Now my ID is {}", static_cast<int>(MyClient::ID));
      // The card may have been built before the server gave the ID; if there is none yet,
      // StartGame fills the ID in.
      if (_myPlInfo) _myPlInfo->ID = MyClient::ID;
      return;
    }
    case MessageType::PlayerInfo:
      Log::Debug("!!!msg.MsgType == (int)MessageType.PlayerInfo");
      return TakeCard(msg.Msg.As<MsgPlayerInfo>());
    case MessageType::StartGame:
      Log::Debug("!!!msg.MsgType == (int)MessageType.StartGame");
      return StartGame();
    case MessageType::Update: {
      Log::Debug("!!!msg.MsgType == (int)MessageType.Update");
      const auto update = msg.Msg.As<MsgUpdate>();
      const Vec3 position{update.X, update.Y, update.Z};
      // Checked before the character is looked up, so a bad place or speed never reaches one. The
      // speed needs its own test, since the map says nothing about it.
      Require(OnMatchMap(position) && std::isfinite(update.V), "a place off the map");
      // The number must lie within the enum before it is cast below.
      Require(update.D >= static_cast<int>(ViewDirection::None) &&
                  update.D <= static_cast<int>(ViewDirection::Left),
              "no direction");
      const Ref<PlayerNetControl> character = ExtUtils::FindCharacterByID(update.ID);
      if (!character) return Log::Debug("Player control is null.");
      return character->ProcessUpdateMsg(position, update.V, static_cast<ViewDirection>(update.D));
    }
    case MessageType::ThrowBomb: {
      Log::Debug("!!!msg.MsgType == (int)MessageType.ThrowBomb");
      const auto bomb = msg.Msg.As<MsgThrowBomb>();
      const Vec3 position{bomb.X, bomb.Y, bomb.Z};
      Require(OnMatchMap(position), "a place off the map");
      return ForCharacter(bomb.ID, [&](PlayerNetControl& c) { c.ProcessBombThrowMsg(position); });
    }
    case MessageType::DamageToPlayer: {
      const auto hit = msg.Msg.As<MsgDamageToPlayer>();
      // The victim, Id2, handles the hit, and the source is passed along.
      return ForCharacter(hit.Id2, [&](PlayerNetControl& c) { c.ProcessDmgToPlayerMsg(hit.Id1); });
    }
    case MessageType::PlayerDisconnected:
      return PlayerLeft(msg.Msg.As<MsgPlayerDisconnected>().ID);
    case MessageType::BonusSpawn:
      return ProcessBonusSpawn(msg.Msg.As<MsgBonusSpawn>());
    case MessageType::GameFinished:
      Log::Debug("GAME FINISHED");
      // Whoever is named, the server sends this to the winner alone.
      if (msg.Msg.As<MsgGameFinished>().WinnerID != -1) ProcessIamWinner();
      return;
    case MessageType::PickBonus: {
      const auto pick = msg.Msg.As<MsgPickUpBonus>();
      const NavigationCell cell{pick.X, pick.Y};
      Require(OnMatchMap(cell), "a cell off the map");
      return ForCharacter(pick.PlayerID, [&](PlayerNetControl& c) { c.ProcessPickUpBonus(cell); });
    }
    case MessageType::GameTimer: {
      Log::Debug("!!!msg.MsgType == (int)MessageType.GameTimer");
      if (msg.Msg.IsNull()) Log::Error("!!! В PrepareNetGame, msgGameTimer - null!");
      Log::Debug("!!!msgGameTimer = {}", msg.Msg.ToText());
      if (MultiplayerGameController::Instance) {
        MultiplayerGameController::Instance->Guarded([&] {
          MultiplayerGameController::Instance->SetGameTimer(msg.Msg.As<MsgGameTimer>().T);
        });
      } else if (msg.Msg.As<MsgGameTimer>().T <= 0) {
        // Told once, before the match scene is there to hear it.
        _clockRanOut = true;
      }
      Log::Debug("!!!msgGameTimer после  MultiplayerGameController.Instance.SetGameTimer");
      return;
    }
    case MessageType::ApocalypceBombs: {
      const auto bombs = msg.Msg.As<MsgApocalypceBombs>();
      if (TimeToDeath::Instance) TimeToDeath::Instance->SpawnBombsAtPositions(bombs.X, bombs.Y);
      return;
    }
    default:
      return;
  }
}

// A rider this copy lacks still plays: it takes the default look where it shows.
void PrepareNetGame::TakeCard(MsgPlayerInfo card) {
  // The first card for an id is kept, and later ones for it are ignored.
  if (PlInfo.contains(card.ID)) return Log::Debug("Alredy got info from this player...");
  const MsgPlayerInfo& stored = PlInfo[card.ID] = std::move(card);
  // Raised after storing, with the stored card, so a listener that looks in PlInfo finds it there.
  OnPlayerConnected->Raise(stored);
}

void PrepareNetGame::StartGame() {
  // A second start would load the match again. The state stays Started until
  // ResetMultiplayerStuff.
  if (NGameState == NetGameState::Started) {
    return Log::Debug("Message 'Start game' came several times...");
  }
  MsgPlayerInfo mine = _myPlInfo ? *_myPlInfo : GetMyPlayerInfo();
  // The client's ID is the one that counts: a card just built has -1, and the table must hold the
  // local player under the same id as the card.
  mine.ID = MyClient::ID;
  _myPlInfo = mine;
  PlInfo[MyClient::ID] = std::move(mine);
  Log::Debug("!!!PlInfo");
  NGameState = NetGameState::Started;
  Log::Debug("!!!NGameState = NetGameState.Started;");
  // Stopped before the match starts, so the timer can't bring in a bots match on top of it.
  if (MatchmakingClient::Instance) MatchmakingClient::Instance->StopTimerForGameWithBots();
  Log::Debug("!!!StopTimerForGameWithBots()");
  MainMenuController::StartMultiplayerGame();
  Log::Debug("StartMultiplayerGame()");
}

void PrepareNetGame::PlayerLeft(int id) {
  Log::Debug("Player with ID = {} disconnected.", id);
  if (const auto card = PlInfo.find(id); card != PlInfo.end()) {
    // Raised before the erase, because listeners get a reference to the card inside the table.
    OnPlayerDisconnected->Raise(card->second);
    PlInfo.erase(card);
  }
  // Stands outside the test, so the character is removed even if its card was never received.
  ForCharacter(id, [](PlayerNetControl& character) { Destroy(character.Object()); });
}

void PrepareNetGame::ProcessBonusSpawn(const MsgBonusSpawn& msg) {
  const NavigationCell cell{msg.X, msg.Y};
  Require(OnMatchMap(cell), "a cell off the map");
  // The block may be gone here already, which is an ordinary case and not an error.
  const Ref<box_destroy> block = box_destroy::FindBonusBlock(cell);
  if (!block)
    return Log::Debug("This bonus block has been already destroyed. So can't spawn bonus.");
  block->SpawnBonus(msg.B);
}

void PrepareNetGame::ProcessStates() {
  // Takes at most one state a frame.
  const std::optional<ClientState> state = wire.takeState();
  if (!state) return;
  switch (*state) {
    case ClientState::Connected:
      return SendMyPlayerInfo();
    case ClientState::Disconnected:
      return Log::Debug("Disconnected from server. {}", NameOf(*state));
    // These three end the whole attempt and lead back to the menu, unlike the timeout below.
    case ClientState::InvalidConnectToken:
    case ClientState::ConnectionRequestTimedOut:
    case ClientState::ConnectionDenied:
      Log::Debug("Disconnected from server. {}", NameOf(*state));
      // Through the one way out, which also leaves a friends' room: a device still in one
      // hears no invitation.
      LeaveMatch();
      GameData::SetMultiplayer(false);
      return LoadingScreen::LoadScene(Scenes::MENU, true);
    case ClientState::ConnectionTimedOut:
      // The player stays in the match scene, which is told that nothing will come any more.
      Log::Debug("Disconnected from server. {}", NameOf(*state));
      // Only an online match that has started needs the server to go on. A bots match runs without
      // it, and before the start there is no match to lose. The flag is shown by a later Update.
      _connectionLost =
          NGameState == NetGameState::Started && !MultiplayerGameController::GameWithBots;
      return;
    default:
      return;
  }
}

void PrepareNetGame::ProcessIamWinner() {
  if (GameData::GameType() == GameTypes::Rating && GameData::Rating() > 0 &&
      MatchmakingClient::Instance) {
    // The score is reported from the callback, so the rating read there is the one after the
    // refresh, not the one tested above. It is captured by value, because the report's own
    // callback may run after this one has returned.
    MatchmakingClient::Instance->GetUpdatedStatistics([] {
      const int rating = GameData::Rating();
      Use<GamesService>().ReportScore(
          rating, OnlineSettings::Current().leaderboardId, [rating](bool success) {
            if (success) {
              Log::Debug("PrepareNetGame - Очки в Google Play Игры успешно переданы! - {} очков",
                         rating);
            } else {
              Log::Error("PrepareNetGame - Очки в Google Play Игры НЕ переданы!!!");
            }
          });
    });
  }
  // Doesn't wait for the report: the victory page comes for every kind of match, whether or not a
  // score is sent.
  if (MultiplayerGameController::Instance) MultiplayerGameController::Instance->ShowWin();
}

}  // namespace ember
