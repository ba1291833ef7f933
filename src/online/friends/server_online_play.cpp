/*
 * Turns the screens' online-play requests into calls on the games service, matchmaking and the map
 * loader, looking the shared objects up at each call because they may be absent. Creating a room,
 * accepting an invitation and opening the inbox first check that friends' rooms can be had; if
 * not, a notice opens and nothing is sent. Closing the notice for friends also leads the player
 * back, while the one for the leaderboard merely closes.
 */
#include "online/friends/server_online_play.h"

#include "online/friends/multiplayer_listener.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/connection_checker.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

// A room needs exactly three friends.
constexpr int kOpponents = 3;

GamesService& Service() { return Use<GamesService>(); }

Ref<GooglePlayMultiplayerListener> Listener() { return GooglePlayMultiplayerListener::Instance; }

// False, having said so, if the friends' rooms cannot be had.
bool FriendsAvailable() {
  // Sign-in alone is not enough: the listener is handed to the service with each request, to hear
  // what becomes of the room.
  if (Service().IsAuthenticated() && Listener()) return true;
  if (UnavailableNotice::Instance) {
    UnavailableNotice::Instance->Show(UnavailableNotice::Topic::Friends);
  }
  return false;
}

}  // namespace

void UnavailableNotice::Show(Topic topic) {
  // Remembered for `Close`, which goes back only from the friends' notice.
  _topic = topic;
  if (Message) {
    Message->SetKey(topic == Topic::Friends ? "online.unavailable.friends"
                                            : "online.unavailable.leaderboard");
  }
  if (Root) Root->SetActive(true);
}

void UnavailableNotice::Close() {
  if (Root) Root->SetActive(false);
  if (_topic == Topic::Friends) WaitingPlayersController::GoBack();
}

void ServerOnlinePlay::CheckMapUpdates() {
  if (MultiplayerLevelDataLoader::Instance) MultiplayerLevelDataLoader::Instance->CheckUpdates();
}

void ServerOnlinePlay::RunMultiplayerGame() {
  if (PrepareNetGame::Instance) PrepareNetGame::Instance->RunMultiplayerGame();
}

void ServerOnlinePlay::LeaveMatchFlow() { PrepareNetGame::LeaveMatch(); }

bool ServerOnlinePlay::IsSignedIn() const { return Service().IsAuthenticated(); }

void ServerOnlinePlay::OpenLeaderboard() {
  // The instance is needed besides the sign-in, as it holds the leaderboard's id.
  if (IsSignedIn() && GooglePlayServicesInit::Instance) {
    return GooglePlayServicesInit::Instance->OpenLeaderboard();
  }
  if (UnavailableNotice::Instance) {
    UnavailableNotice::Instance->Show(UnavailableNotice::Topic::Leaderboard);
  }
}

bool ServerOnlinePlay::IsAcceptingInvitation() const {
  return Listener() && Listener()->AcceptInvintation;
}

void ServerOnlinePlay::AcceptInvitation() {
  if (!FriendsAvailable()) return;
  GooglePlayMultiplayerListener& listener = *Listener();
  // Cleared before the request goes out, so that one yes in the popup is sent once.
  listener.AcceptInvintation = false;
  // With no invitation stored, the player picks one in the service's own inbox.
  if (!listener.IncomingInvitation) return Service().AcceptFromInbox(Listener());
  Service().AcceptInvitation(listener.IncomingInvitation->Id, Listener());
}

void ServerOnlinePlay::SetIsServer(bool isServer) {
  if (MatchmakingClient::Instance) MatchmakingClient::Instance->IsServer = isServer;
}

void ServerOnlinePlay::CreateRoom() {
  if (FriendsAvailable()) Service().CreateWithInvitationScreen(kOpponents, Listener());
}

void ServerOnlinePlay::ShowWaitingRoom() { Service().ShowWaitingRoomUI(); }

void ServerOnlinePlay::OpenInvitationInbox() {
  if (FriendsAvailable()) Service().AcceptFromInbox(Listener());
}

void ServerOnlinePlay::LeaveRoom() {
  if (Listener()) Listener()->LeaveRoom();
}

}  // namespace ember
