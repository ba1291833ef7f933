/*
 * Talks to the master server over HTTP: it exchanges the player's profile, rating and statistics,
 * and finds a room for a match. Each request is a routine that sends a packed message, waits for
 * the reply and hands it to a callback or stores it in GameData. A search runs two named routines
 * side by side, the room request and a clock. A room found leads through EnterRoom to the game
 * server; a failure or the clock leads to a bots match, or back to the menu when playing with
 * friends. Whichever way ends the search must stop the other routine too.
 */
#include "online/matchmaking/matchmaking_client.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "online/client/my_client.h"
#include "online/friends/multiplayer_listener.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/connection_checker.h"
#include "online/wire/envelopes.h"
#include "platform/net/http.h"
#include "platform/text/date_text.h"
#include "screens/match_setup/level_skin_selection.h"

namespace ember {
namespace {

// The names under which the two routines of a search are started and stopped; StopRoutine finds
// them by these alone.
constexpr std::string_view kFindRoom = "FindRoom";
constexpr std::string_view kFindGameTimeout = "FindGameTimeout";
// The upload at quit may hold the game's exit this long.
constexpr float kQuitUploadSeconds = 1;

// Throws when the body is no message, so it is called inside a try, whose handler logs the reason
// or falls back.
template <Record T>
T ReadReply(const HttpCall& call) {
  const auto reply = MasterMessage::Unpack(call.Body());
  if (!reply) throw std::runtime_error("the reply is no message of the master server");
  return reply->MM.As<T>();
}

// A negative mount ID is sent as 0: -1 becomes 0, while 3 stays 3.
int CurrentMountId() { return std::max(GameData::MountID(), 0); }

void ReportSearch(const MMContainer::Room& room) {
  const int mount = CurrentMountId();
  switch (GameData::GameType()) {
    case GameTypes::WithFriends:
      return FirebaseHelper::PlayerStartGameWithFriends(mount, room.League, room.GameType);
    case GameTypes::Rating:
      return FirebaseHelper::PlayerFindRatingGame(mount, room.League, room.GameType);
    case GameTypes::Quick:
      return FirebaseHelper::PlayerFindGame(mount, room.League, room.GameType);
  }
}

// Tiers other than 0 and 1 all take the last style. SetupLevel stores the tier itself counted from
// 1, so tier 1 gives "iceland" with Tier 2.
std::string StyleOfTier(int tier) {
  return tier == 0 ? "default" : tier == 1 ? "iceland" : "fireland";
}

}  // namespace

void MatchmakingClient::OnCreate() {
  Instance = *this;
  GameData::Saving.Subscribe(*this, [this] { UploadBeforeQuit(); });
}

// Returns before the reply is there: the caller waits for Finished, then checks Failed before it
// reads the body.
HttpCall MatchmakingClient::Ask(MMType type, const Payload& payload) const {
  return Use<Http>().Put(MasterURI, MasterMessage{type, payload}.Pack());
}

// The callback runs on every outcome. A failed request, an unreadable reply and a reply without a
// profile all reach it as nullopt, and only the log tells them apart.
Routine MatchmakingClient::GetProfileCoroutine(ProfileCallback cb) {
  Log::Debug("MatchmakingClient - Get my statistics.");
  const HttpCall call =
      Ask(MMType::GetPlayerProfile, MMContainer::GetPlayerProfile{MyClient::GUID()});
  co_await call.Finished();
  if (call.Failed()) {
    LogRequestFailure(MasterURI, call);
    co_return cb(std::nullopt);
  }
  std::optional<MMContainer::PlayerProfile> profile;
  try {
    const auto reply = MasterMessage::Unpack(call.Body());
    if (!reply) throw std::runtime_error("the reply is no message of the master server");
    // A reply without a profile means that none is stored.
    if (!reply->MM.IsNull()) profile = reply->MM.As<MMContainer::PlayerProfile>();
  } catch (const std::exception& error) {
    Log::Error("MatchmakingClient - Can't get player profile. {}", error.what());
  }
  // Called outside the try, so an error thrown by the callback is not logged as a profile that
  // could not be read.
  cb(profile);
}

void MatchmakingClient::GetProfile(ProfileCallback cb) { StartRoutine(GetProfileCoroutine(cb)); }

Routine MatchmakingClient::AddOrUpdateProfileCoroutine() {
  Log::Debug("Send my profile to master server.");
  const HttpCall call = Ask(MMType::AddOrUpdatePlayerProfile, CreateProfile());
  co_await call.Finished();
  if (call.Failed()) co_return LogRequestFailure(MasterURI, call);
  // Stamped only after the request has succeeded, so a failed upload leaves the former date. The
  // profile just sent was built earlier and carries the date held at that time.
  GameData::SetLastDateUpdate(Time::Today());
}

void MatchmakingClient::AddOrUpdateProfile() { StartRoutine(AddOrUpdateProfileCoroutine()); }

// Sends directly and flushes instead of starting a routine, which would need further frames to
// finish, and a closing game may have none. The outcome is not looked at, so the date of the last
// update stays as it was.
void MatchmakingClient::UploadBeforeQuit() {
  if (MasterURI.empty()) return;
  Log::Debug("Send my profile to master server.");
  Http& http = Use<Http>();
  (void)http.Put(MasterURI,
                 MasterMessage{MMType::AddOrUpdatePlayerProfile, CreateProfile()}.Pack());
  http.Flush(kQuitUploadSeconds);
}

Routine MatchmakingClient::UpdateInfo() {
  // Not waited for: the upload runs alongside, while the rating and then the progress are asked
  // for one after the other. A failed rating request is logged and does not keep the progress from
  // being asked for.
  StartRoutine(AddOrUpdateProfileCoroutine());
  co_await GetStatistics([](const MMContainer::PlayerStatsRating& stats) {
    Log::Debug("{}\nRating = {}\n", stats.Guid, stats.Rating);
    GameData::SetRating(stats.Rating);
  });
  co_await GetProgress([this](const MMContainer::Progress& progress) {
    // The reply holds parallel lists, and the same index in each makes up one player's entry.
    for (size_t i = 0; i < progress.Count(); ++i) {
      GlobalPlayersProgress.push_back({progress.Name[i], progress.LastLevel[i],
                                       progress.LastMount[i], progress.LastCharacter[i]});
    }
  });
}

// The callback runs only when a reply could be read. It is called inside the try, so an error that
// it throws is logged here as well.
Routine MatchmakingClient::GetStatistics(
    std::function<void(const MMContainer::PlayerStatsRating&)> cb) {
  Log::Debug("MatchmakingClient - Get my statistics.");
  const HttpCall call = Ask(MMType::GetStatistics, MMContainer::GetStatistics{MyClient::GUID()});
  co_await call.Finished();
  if (call.Failed()) co_return LogRequestFailure(MasterURI, call);
  try {
    cb(ReadReply<MMContainer::PlayerStatsRating>(call));
  } catch (const std::exception& error) {
    Log::Error("MatchmakingClient - Can't get statistics. {}", error.what());
  }
}

Routine MatchmakingClient::GetProgress(std::function<void(const MMContainer::Progress&)> cb) {
  Log::Debug("Get progress.");
  const HttpCall call = Ask(MMType::Progress, MMContainer::Progress{});
  co_await call.Finished();
  if (call.Failed()) co_return LogRequestFailure(MasterURI, call);
  try {
    cb(ReadReply<MMContainer::Progress>(call));
  } catch (const std::exception& error) {
    Log::Error("Can't get progress. {}", error.what());
  }
}

// Taken by value, so that the routine holds its own copy while suspended; the caller may pass a
// local that is gone by then.
Routine MatchmakingClient::SendQuickMatchStats(MMContainer::PlayerStatsQuick stats) {
  Log::Debug("Send my PlayerStatsQuick.");
  const HttpCall call = Ask(MMType::PlayerStatsQuick, stats);
  co_await call.Finished();
  if (call.Failed()) LogRequestFailure(MasterURI, call);
}

void MatchmakingClient::GetUpdatedStatistics() {
  StartRoutine(GetStatistics([](const MMContainer::PlayerStatsRating& stats) {
    Log::Debug("MatchmakingClient - Updated rating = {}\n", stats.Rating);
    GameData::SetRating(stats.Rating);
  }));
}

// `then` runs once the new rating is stored, so it may read it from GameData. After a failed
// request it does not run at all.
void MatchmakingClient::GetUpdatedStatistics(std::function<void()> then) {
  StartRoutine(GetStatistics([then](const MMContainer::PlayerStatsRating& stats) {
    Log::Debug("MatchmakingClient - Обновление рейтинга = {}\n", stats.Rating);
    GameData::SetRating(stats.Rating);
    then();
  }));
}

void MatchmakingClient::SendQuickMatchStatistics(const MMContainer::PlayerStatsQuick& stats) {
  StartRoutine(SendQuickMatchStats(stats));
}

void MatchmakingClient::ConnectToServer() {
  // The clock starts before the request because FindRoom can fall back before its first wait, and
  // GameWithBots must then find the clock running in order to stop it.
  StartRoutine(FindGameTimeout(), kFindGameTimeout);
  Log::Debug("MatchmakingClient - Getting room...");
  Log::Debug("My guid = {}", MyClient::GUID());
  StartRoutine(FindRoom(MyClient::GUID()), kFindRoom);
  Log::Debug("Room recieved, connecting...");
}

Routine MatchmakingClient::FindRoom(std::string guid) {
  Log::Debug("StartCorutine FindRoom");
  // CanConnectToMaster is false until the first check has ended, so a search begun before that
  // falls back without asking the server.
  if (!ConnectionChecker::Instance || !ConnectionChecker::Instance->CanConnectToMaster) {
    co_return FallBack();
  }
  const HttpCall call = Ask(
      MMType::FindGame, MMContainer::FindGame{guid, CurrentMountId(), int(GameData::GameType())});
  co_await call.Finished();
  if (call.Failed()) {
    LogRequestFailure(MasterURI, call);
    co_return FallBack();
  }
  Log::Debug("Response: {}", std::string_view(call.Body()));
  // Without a body the clock decides.
  if (call.Body().empty()) co_return;
  try {
    const auto room = ReadReply<MMContainer::Room>(call);
    // Comes before the hand-over to friends: if the map is not held, this throws, and no friend is
    // invited into a room that this player did not enter.
    EnterRoom(room);
    if (GameData::GameType() == GameTypes::WithFriends) {
      // The hand-over is packed under the profile type, but ConnectToCreatedRoom reads its content
      // as a Room and does not look at the type.
      RoomWithFriendsInfoForSend = MasterMessage{MMType::GetPlayerProfile, room}.Pack();
      OnRoomWithFriendsCreated->Raise();
      Log::Debug("Запоминаем информацию о созданной комнате для друзей в Google Play Services");
    }
    ReportSearch(room);
  } catch (const std::exception& error) {
    Log::Error("MatchmakingClient - Can't find room or connect to it в методе FindRoom() - /n {}",
               error.what());
    FallBack();
  }
}

// Takes over the room's addresses and map, then connects. It throws if the map is not held, and
// both callers catch that and give up the room.
void MatchmakingClient::EnterRoom(const MMContainer::Room& room) {
  const std::vector<NetAddress> endpoints = room.Addresses();
  RoomGuid = room.RoomGuid;
  RoomIP = room.Endpoints.front().IP;
  RoomPort = room.Endpoints.front().Port;
  // The client must have the addresses before ConnectToServer is called below.
  MyClient::Instance->Endpoints = endpoints;
  // Every client of the room must play the same map.
  if (!SetupLevel(room.MapName()).Content) {
    throw std::runtime_error("the room's map " + room.MapName() + " is not held");
  }
  Log::Debug("Создалась комната на сервере");
  MyClient::ConnectToServer();
}

// Friends who agreed to play together are not given bots instead; the other game types are.
void MatchmakingClient::FallBack() {
  if (GameData::GameType() == GameTypes::WithFriends) return WaitingPlayersController::GoBack();
  GameWithBots();
}

// Quick and rating searches wait FIND_GAME_TIMEOUT once and then play against bots. A friends'
// search waits it twice and then goes back to the menu.
Routine MatchmakingClient::FindGameTimeout() {
  co_await Seconds{FIND_GAME_TIMEOUT};
  if (GameData::GameType() != GameTypes::WithFriends) co_return GameWithBots();
  co_await Seconds{FIND_GAME_TIMEOUT};
  WaitingPlayersController::GoBack();
}

// The joining side of a friends' match: the room comes from the received hand-over, so the master
// server is not asked. Any failure goes back to the menu.
void MatchmakingClient::ConnectToCreatedRoom() {
  StartRoutine(FindGameTimeout(), kFindGameTimeout);
  try {
    Log::Debug("MatchmakingClient - Подключаемся к уже созданной комнате...");
    const auto handOver = MasterMessage::Unpack(RoomWithFriendsInfoReceived);
    if (!handOver) throw std::runtime_error("the room's hand-over is no message");
    const auto room = handOver->MM.As<MMContainer::Room>();
    EnterRoom(room);
    FirebaseHelper::PlayerStartGameWithFriends(CurrentMountId(), room.League, room.GameType);
  } catch (const std::exception& error) {
    Log::Error(
        "MatchmakingClient - Can't find room or connect to it в методе ConnectToCreatedRoom() /n "
        "{}",
        error.what());
    WaitingPlayersController::GoBack();
  }
}

void MatchmakingClient::StopTimerForGameWithBots() { StopRoutine(kFindGameTimeout); }

// Both must stop: a late reply could still enter a room, and the clock could still start a bots
// match after the player has left.
void MatchmakingClient::StopSearch() {
  StopRoutine(kFindRoom);
  StopTimerForGameWithBots();
}

void MatchmakingClient::GameWithBots() {
  Log::Debug("Запускается игра с ботами!");
  // A reply that came later would otherwise enter its room in the middle of the bots match.
  StopRoutine(kFindRoom);
  MyClient::Disconnect();
  FirebaseHelper::PlayerStartGameWithBots(CurrentMountId(),
                                          ExtUtils::GetMountRarity(CurrentMountId()));
  PrepareNetGame::ResetMultiplayerStuff();
  StopTimerForGameWithBots();

  const auto& loader = MultiplayerLevelDataLoader::Instance;
  const bool offline = !loader || loader->OfflineMode;
  // Maps are named from 1 and ChooseGameLevel counts from 0: rarity 4 draws 3 to 8, so maps 4 to
  // 9. A rarity outside the table gives -1, so map 0, and if that is not held the block below
  // replaces it.
  const int map = offline ? 1 : ChooseGameLevel(ExtUtils::GetMountRarity(CurrentMountId())) + 1;
  if (MultiplayerLevelInfo level = SetupLevel(std::to_string(map)); !level.Content) {
    // A bots match needs no agreement on the map: any that is held will do.
    level.Content = MultiplayerLevelDataLoader::AnyHeldMap();
    level.Name = level.Content->name;
    Log::Warning("Map {} is not held; the bots play on map {}", map, level.Name);
    // SetupLevel has already stored the level without content, and `level` is a separate copy, so
    // the completed one must be stored again.
    GameData::SetCurrentMultiplayerLevel(level);
  }
  if (PrepareNetGame::Instance) PrepareNetGame::Instance->StartGameWithBots();
}

void MatchmakingClient::Disconnect() {
  Log::Debug("MatchmakingClient - вызов функции MyClient.Disconnect()");
  MyClient::Disconnect();
}

void MatchmakingClient::FallToMenu(bool loadMenuScene) {
  // The flag is cleared below, so a second call does nothing unless multiplayer has been set
  // again.
  if (!GameData::Multiplayer()) return;
  Log::Debug("MatchmakingClient - FallToMenu");
  PrepareNetGame::ResetMultiplayerStuff();
  GameData::SetMultiplayer(false);
  if (GooglePlayMultiplayerListener::Instance) GooglePlayMultiplayerListener::Instance->LeaveRoom();
  if (loadMenuScene) LoadingScreen::LoadScene(Scenes::MENU, true);
}

// Makes the level current even if the map is not held. Content is then empty, and the caller must
// check it before starting a match.
MultiplayerLevelInfo MatchmakingClient::SetupLevel(const std::string& name) {
  const int tier = LevelSkinSelectionController::MultiplayerLevelTier;
  MultiplayerLevelInfo level{
      .Name = name,
      .Content = ContentDictionary::Instance
                     ? ContentDictionary::Instance->FindMultiplayerLevel(name)
                     : std::nullopt,
      .Style = StyleOfTier(tier),
      .Tier = tier + 1,
  };
  GameData::SetCurrentMultiplayerLevel(level);
  return level;
}

int MatchmakingClient::ChooseGameLevel(int league) {
  struct Span {
    int first, last;
  };
  // First and last map for each league, both inclusive and counted from 0. League 2 takes the
  // entry {0, 5}, so Range(0, 6) draws 0 to 5.
  static constexpr auto kLeagueMaps = std::to_array<Span>({{0, 2}, {0, 5}, {0, 8}, {3, 8}, {6, 8}});
  if (league < 1 || league > static_cast<int>(kLeagueMaps.size())) return -1;
  const Span span = kLeagueMaps[static_cast<size_t>(league - 1)];
  return Random::Range(span.first, span.last + 1);
}

void LogRequestFailure(const std::string& url, const HttpCall& call) {
  // With no server address set, a failure is to be expected, so it is logged for debugging and not
  // as an error.
  if (url.empty()) return Log::Debug("{}", call.Error());
  Log::Error("{}", call.Error());
}

// The content dictionary must exist by now, as it is used without a check. The date is written in
// UTC, which is how SaveProfile reads it back.
MMContainer::PlayerProfile CreateProfile() {
  return {
      .Guid = MyClient::GUID(),
      .PlayServicesID = GameData::GooglePlayServicesID(),
      .Name = GameData::PlayerName(),
      .LastUpdateDate = FormatDate(GameData::LastDateUpdate(), TimeZone::Utc),
      .Lvl = ContentDictionary::Instance->FindLastFinishedLevelID(),
      .CurrentMountID = CurrentMountId(),
      .CurrentCharacterID = GameData::CharacterID(),
      .Coins = GameData::Coins(),
      .Gems = GameData::Gems(),
  };
}

// Overwrites the local player with the server's copy. The balances are checked before anything is
// written, so a refused profile changes nothing; a balance of 0 is accepted.
void SaveProfile(const MMContainer::PlayerProfile& profile) {
  // No balance can go below nothing here, so a copy with one is not the player's.
  if (profile.Coins < 0 || profile.Gems < 0) {
    return Log::Error("The server's profile has {} coins and {} gems, and is not taken",
                      profile.Coins, profile.Gems);
  }
  MyClient::SetGUID(profile.Guid);
  GameData::SetGooglePlayServicesID(profile.PlayServicesID);
  GameData::SetPlayerName(profile.Name);
  // Must follow SetGUID, since the request for the rating carries the current GUID.
  if (MatchmakingClient::Instance) MatchmakingClient::Instance->GetUpdatedStatistics();
  // The server's dates are in UTC, whatever the device's zone.
  if (const auto date = ParseDate(profile.LastUpdateDate, TimeZone::Utc)) {
    GameData::SetLastDateUpdate(*date);
  } else {
    // An unreadable date leaves the stored one in place, and the rest of the profile is still
    // taken.
    Log::Error("Invalid date string: {}", std::string_view(profile.LastUpdateDate));
  }
  const ContentDictionary& catalogue = *ContentDictionary::Instance;
  // What the profile says that the player rides, the player owns.
  if (const auto character = catalogue.FindCharacter(profile.CurrentCharacterID)) {
    character->info->Settings().SetBought(true);
    GameData::SetCharacter(character);
  }
  // A mount that the catalogue does not know is skipped, and the current one stays; the same goes
  // for the character above.
  if (const auto mount = catalogue.FindMount(profile.CurrentMountID)) {
    mount->info->Settings().SetAvailable(true);
    mount->info->Settings().SetBought(true);
    GameData::SetMount(mount);
  }
  GameData::ForceSetCoins(profile.Coins);
  GameData::ForceSetGems(profile.Gems);
}

}  // namespace ember
