#include "online/matchmaking/connection_checker.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/services/games_service.h"

namespace ember {

void ConnectionChecker::OnCreate() {
  if (Instance) return;
  Instance = *this;
  Object().KeepAcrossScenes();
}

void ConnectionChecker::Start() { StartRoutine(Check(), "Check"); }

Routine ConnectionChecker::Check() {
  for (;;) {
    const std::string url =
        MatchmakingClient::Instance ? MatchmakingClient::Instance->MasterURI : "";
    const HttpCall call = Use<Http>().Get(url);
    co_await call.Finished();
    CanConnectToMaster = !call.Failed();
    co_await Seconds{CHECK_INTERVAL};
  }
}

void ConnectionChecker::Update() {
  HasInternetConnection = Use<Reachability>().HasNetwork();
  // A bots match runs on this device alone: losing the network does not stop it.
  const bool shown = GameData::Multiplayer() && !MultiplayerGameController::GameWithBots &&
                     !HasInternetConnection && ActiveScene() != Scenes::MENU;
  if (NoConnectionScreen && NoConnectionScreen->ActiveSelf() != shown) {
    NoConnectionScreen->SetActive(shown);
  }
}

// The network may come back before the search or the connection has ended by itself, and either
// would then carry the player from the menu into a match.
void NoConnScreenController::GoToMenu() { WaitingPlayersController::GoBack(); }

void WaitingPlayersController::GoBack() {
  GameData::SetMultiplayer(false);
  PrepareNetGame::LeaveMatch();
  LoadingScreen::LoadScene(Scenes::MENU, true);
}

void WaitingPlayersController::Start() {
  GamesService& service = Use<GamesService>();
  if (GameData::GameType() == GameTypes::WithFriends && service.IsAuthenticated()) {
    service.ShowWaitingRoomUI();
  }
}

}  // namespace ember
