/*
 * Links the games service's friends' rooms to matchmaking and to the game server, and signs the
 * player in at start-up. An invitation is either accepted at once or shown in the popup, whose yes
 * only sets a flag that `ServerOnlinePlay::AcceptInvitation` acts on later. The host sends the
 * bytes describing its room on the game server to every member; a guest stores them and starts its
 * game from them. Sign-in runs as a routine that ends in `Reconcile`, where either the saved
 * profile or the server's copy wins.
 */
#include "online/friends/multiplayer_listener.h"

#include <fmt/ranges.h>

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "online/client/my_client.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "online/match/prepare_net_game.h"
#include "online/matchmaking/matchmaking_client.h"
#include "platform/core/beside.h"
#include "platform/graphics/picture.h"
#include "platform/net/http.h"
#include "platform/text/date_text.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/online_play.h"

namespace ember {
namespace {

// Far more than an avatar needs; a picture that declares more is refused before it is decoded.
constexpr Vec2i kLargestAvatar{512, 512};

GamesService& Service() { return Use<GamesService>(); }

// Dereferences `Instance` unchecked, so a `MatchmakingClient` must exist before any of the callers
// below runs.
MatchmakingClient& Matchmaking() { return *MatchmakingClient::Instance; }

}  // namespace

void GooglePlayMultiplayerListener::OnCreate() {
  Instance = *this;
  Object().KeepAcrossScenes();
  MatchmakingClient::OnRoomWithFriendsCreated->Subscribe(
      *this, [this] { OnRoomWithFriendsCreatedHandler(); });
  // `MyClient::Disconnect` raises this in a friends' match, so dropping the game server also gives
  // up the games service's room.
  MyClient::OnLeavingFriends->Subscribe(*this, [this] { LeaveRoom(); });
}

void GooglePlayMultiplayerListener::OnInvitationReceived(const games::Invitation& invitation,
                                                         bool shouldAutoAccept) {
  // No popup will ask about this invitation, so `IncomingInvitation` keeps its former value.
  if (shouldAutoAccept)
    return Service().AcceptInvitation(invitation.Id, Ref<GooglePlayMultiplayerListener>(*this));
  Log::Debug("ВХОДЯЩЕЕ ПРИГЛАШЕНИЕ!!!");
  // Stored before the popup is filled: `ShowAvatar` compares a late picture with it, and
  // `ServerOnlinePlay::AcceptInvitation` takes the id from it.
  IncomingInvitation = invitation;
  if (!InvintationPopup) return;
  InvintationPopup->SetActive(true);
  const auto popup = InvintationPopup->Get<ember::InvintationPopup>();
  if (!popup) return;
  // Another device's name, from the games service: bounded as this device bounds its own.
  const std::string name = FirstLetters(invitation.Inviter.DisplayName, GameData::kNameLetters);
  if (popup->InvitingName) popup->InvitingName->SetValue(name.empty() ? "No name" : name);
  ShowAvatar(popup->InvitingAvatar, invitation.Inviter.AvatarUrl);
}

void GooglePlayMultiplayerListener::ShowAvatar(const Ref<GameObject>& avatar,
                                               const std::string& url) {
  if (!avatar) return;
  const Ref<RawImage> picture = avatar->Get<RawImage>();
  if (!picture) return;
  // Dark until the picture comes, and gone if it cannot.
  picture->picture = nullptr;
  picture->color = Color::Hex(0x000000);
  avatar->SetActive(!url.empty());
  if (url.empty()) return;
  // A second invitation may come while the first one's picture is still on its way. If A's picture
  // arrives after B's invitation, the addresses differ and the picture is dropped. Two invitations
  // with the same address both pass, which does no harm as the picture is the same.
  const auto stillAsked = [this, url] {
    return IncomingInvitation && IncomingInvitation->Inviter.AvatarUrl == url;
  };
  GetImageFromUrl(
      url,
      [picture, stillAsked](std::shared_ptr<const Picture> image) {
        if (!picture || !stillAsked()) return;
        picture->picture = std::move(image);
        picture->color = Color::Hex(0xffffff);
      },
      [avatar, stillAsked] {
        // The same test guards the failure, or an old download that fails would hide the avatar of
        // a newer invitation.
        if (avatar && stillAsked()) avatar->SetActive(false);
      });
}

void GooglePlayMultiplayerListener::GetImageFromUrl(
    const std::string& url, std::function<void(std::shared_ptr<const Picture>)> onImage,
    std::function<void()> onError) {
  StartRoutine(DownloadImage(url, std::move(onImage), std::move(onError)));
}

// Takes its arguments by value, since the coroutine goes on after the references given to
// `GetImageFromUrl` may have ended. A run that reaches its end calls exactly one of the two
// callbacks.
Routine GooglePlayMultiplayerListener::DownloadImage(
    std::string url, std::function<void(std::shared_ptr<const Picture>)> onImage,
    std::function<void()> onError) {
  const HttpCall call = Use<Http>().Get(url);
  co_await call.Finished();
  std::optional<Picture> picture;
  if (!call.Failed()) {
    // A routine stopped meanwhile waits for the decoding on its way out, which the bound keeps
    // short.
    Beside decoding([body = call.Body()] { return Picture::Decode(body, kLargestAvatar); });
    co_await decoding.Finished();
    picture = decoding.Result();
  }
  // Empty both after a failed transfer and after a decoding that gave nothing; `call.Failed()`
  // tells the two apart for the log.
  if (!picture) {
    Log::Debug("No picture from {}: {}", url,
               call.Failed() ? call.Error()
                             : fmt::format("not an image, or larger than {} by {}",
                                           kLargestAvatar.x, kLargestAvatar.y));
    co_return onError();
  }
  onImage(std::make_shared<const Picture>(std::move(*picture)));
}

void GooglePlayMultiplayerListener::OnRoomWithFriendsCreatedHandler() {
  const Bytes& info = Matchmaking().RoomWithFriendsInfoForSend;
  // Guests act on whatever message the host sends, so nothing goes out until there is a room to
  // hand over.
  if (info.empty()) return;
  Log::Debug("GooglePlayMultiplayerListener - RoomWithFriendsInfoForSend = {}", info);
  Service().SendMessageToAll(info);
  Log::Debug(
      "GooglePlayMultiplayerListener - Отправляем сообщение всем пользователям о комнате на "
      "сервере");
}

void GooglePlayMultiplayerListener::LeaveRoom() {
  Log::Debug("Выход из комнаты...");
  // Reached from a failed room set-up, from a disconnect and from the screens, none of which
  // checks whether a room is joined.
  if (Service().IsInRoom()) Service().LeaveRoom();
}

void GooglePlayMultiplayerListener::OnRoomSetupProgress(float percent) {
  Log::Debug("Загрузка комнаты  {} %", percent);
}

void GooglePlayMultiplayerListener::OnRoomConnected(bool success) {
  if (!success) {
    Log::Debug("Ошибка при загрузки комнаты!");
    return LeaveRoom();
  }
  Log::Debug("GooglePlayMultiplayerListener - Комната загружена успешно!{}", BoolText(success));
  Log::Debug("Я сервер? - {}", BoolText(Matchmaking().IsServer));
  // Only the host starts here. A guest waits for the host's message and starts in
  // `OnRealTimeMessageReceived`.
  if (Matchmaking().IsServer && PrepareNetGame::Instance) {
    PrepareNetGame::Instance->RunMultiplayerGame();
  }
}

void GooglePlayMultiplayerListener::OnLeftRoom() {
  GameData::SetRoomWithFriendsCreated(false);
  // Leaving the room from another scene clears the room flag and nothing more, so the player stays
  // in that scene.
  if (ActiveScene() == Scenes::WAITING_PLAYERS) {
    GameData::SetMultiplayer(false);
    // Also the host's room request, whose answer would otherwise connect it from the menu.
    PrepareNetGame::LeaveMatch();
    LoadingScreen::LoadScene(Scenes::MENU, false);
  }
  Log::Debug("GooglePlayMultiplayerListener - Вышли из комнаты!");
}

void GooglePlayMultiplayerListener::OnParticipantLeft(const games::Participant&) {
  Log::Debug("OnParticipantLeft");
}

void GooglePlayMultiplayerListener::OnPeersConnected(const std::vector<std::string>& ids) {
  Log::Debug("Подключился новый игрок - {}", ids);
}

void GooglePlayMultiplayerListener::OnPeersDisconnected(const std::vector<std::string>& ids) {
  Log::Debug("Игрок отключился - {}", ids);
  // While the players gather, one loss ends the attempt for this device too. In other scenes the
  // connection to the game server stays.
  if (ActiveScene() == Scenes::WAITING_PLAYERS) MyClient::Disconnect();
}

void GooglePlayMultiplayerListener::OnRealTimeMessageReceived(bool, const std::string& senderId,
                                                              const Bytes& data) {
  // Only a member of the room that this device joined may hand it a game server.
  if (!Service().IsRoomConnected() || !Service().IsParticipant(senderId)) return;
  // The host made the room itself and already starts from `OnRoomConnected`, so a message must not
  // start it again.
  if (Matchmaking().IsServer) return;
  Log::Debug("GooglePlayMultiplayerListener - Полученно сообщение!!!");
  GameData::SetRoomWithFriendsCreated(true);
  Log::Debug("Меняем RoomWithFriendsCreated на - {}", BoolText(true));
  // These are the bytes from the host's `OnRoomWithFriendsCreatedHandler`, kept undecoded. They
  // and the flag are set first, so that both are in place when the game is started below.
  Matchmaking().RoomWithFriendsInfoReceived = data;
  if (PrepareNetGame::Instance) PrepareNetGame::Instance->RunMultiplayerGame();
}

void InvintationPopup::AcceptButtonClick() {
  Log::Debug("AcceptButtonClick");
  Object().SetActive(false);
  // The popup may come during a match or a search, whose cards and state would keep the friends'
  // match from starting.
  PrepareNetGame::LeaveMatch();
  // Nothing is sent to the games service yet: `ServerOnlinePlay::AcceptInvitation` clears this
  // flag and sends the acceptance.
  GooglePlayMultiplayerListener::Instance->AcceptInvintation = true;
  if (MultiplayerLevelDataLoader::Instance) MultiplayerLevelDataLoader::Instance->CheckUpdates();
  GameData::SetMultiplayer(true);
  LoadingScreen::LoadScene(Scenes::LEVEL_SKIN_SELECTION, false);
}

void InvintationPopup::DeclineButtonClick() {
  Log::Debug("DeclineButtonClick");
  const auto& invitation = GooglePlayMultiplayerListener::Instance->IncomingInvitation;
  // `IncomingInvitation` is not cleared, so a picture still downloading for it passes the check in
  // `ShowAvatar` even with the popup closed.
  if (invitation) Service().DeclineInvitation(invitation->Id);
  Object().SetActive(false);
}

void GooglePlayServicesInit::OnCreate() {
  // Unlike the listener, where the last one made takes over, here the first one stays and a later
  // copy removes itself.
  if (Instance) return Destroy(Ref(Object()), 0);
  Instance = *this;
  Object().KeepAcrossScenes();
}

void GooglePlayServicesInit::Start() {
  // Keeps a copy that gets this far before its destruction from setting the handler and signing in
  // a second time.
  if (Instance.Get() != this) return;
  // Looks the listener up at each call instead of capturing it, since another may have taken its
  // place by then. Without one the invitation is dropped.
  Service().SetInvitationHandler([](const games::Invitation& invitation, bool autoAccept) {
    if (GooglePlayMultiplayerListener::Instance) {
      GooglePlayMultiplayerListener::Instance->OnInvitationReceived(invitation, autoAccept);
    }
  });
  // Each new name is decoded once, not every frame.
  GameData::PlayerNameChanged.Subscribe(
      *this, [](const std::string& name) { Service().SetDisplayName(name); });
  StartRoutine(SignIn());
}

Routine GooglePlayServicesInit::SignIn() {
  co_await EndOfFrame{};
  // Empty means no answer yet and false means refused, so the loop below waits only for the
  // former.
  std::optional<bool> signedIn;
  Service().SetDisplayName(GameData::PlayerName());
  Service().Authenticate([&signedIn](bool success) { signedIn = success; });
  while (!signedIn) co_await NextFrame{};
  MatchmakingClient& matchmaking = Matchmaking();
  if (!*signedIn) {
    // Both steps are needed: a label already showing is switched on now, and one whose scene
    // starts later finds the flag in `FailLogin::Start`.
    ConnectionFail = true;
    if (FailLogin) FailLogin->FailLoginTextOn();
    Log::Debug("GooglePlayServicesInit - Авторизация не пройдена!{}", BoolText(false));
    co_return matchmaking.StartRoutine(matchmaking.UpdateInfo());
  }
  Log::Debug("GooglePlayServicesInit - Успешный логин! {}", BoolText(true));
  const std::string id = Service().UserId();
  // The outer optional is empty if the callback never ran, the inner one if it ran without a
  // profile. `value_or` below turns both into "no profile".
  std::optional<std::optional<MMContainer::PlayerProfile>> answer;
  co_await matchmaking.GetProfileCoroutine([&answer](const auto& profile) { answer = profile; });
  Reconcile(id, answer.value_or(std::nullopt));
}

void GooglePlayServicesInit::Reconcile(const std::string& accountId,
                                       const std::optional<MMContainer::PlayerProfile>& profile) {
  MatchmakingClient& matchmaking = Matchmaking();
  // The server's copy may name another account, or none: this one is signed in, whatever it says.
  const auto take = [&accountId](const MMContainer::PlayerProfile& copy) {
    SaveProfile(copy);
    GameData::SetGooglePlayServicesID(accountId);
  };
  // The saved profile was last tied to another account or to none, so dates are not compared: the
  // server's copy wins if there is one, and otherwise the local profile is sent up under the new
  // account.
  if (GameData::GooglePlayServicesID() != accountId) {
    GameData::SetGooglePlayServicesID(accountId);
    if (profile) return take(*profile);
    return matchmaking.AddOrUpdateProfile();
  }
  // For the same account a missing profile may just mean that the server did not answer, so
  // nothing is uploaded.
  if (!profile) return matchmaking.StartRoutine(matchmaking.UpdateInfo());
  const auto serverDate = ParseDate(profile->LastUpdateDate, TimeZone::Utc);
  // Without a date there is no telling which copy is newer, so neither overwrites the other.
  if (!serverDate) {
    return Log::Error("Invalid date string: {}", std::string_view(profile->LastUpdateDate));
  }
  // With a server date of 12:00 UTC, a local date of 11:00 takes the server's copy, while 12:00 or
  // later sends the local one up. `LastDateUpdate` must therefore be in UTC as well.
  if (GameData::LastDateUpdate() < *serverDate) return take(*profile);
  matchmaking.AddOrUpdateProfile();
}

void GooglePlayServicesInit::OpenLeaderboard() const { Service().ShowLeaderboardUI(LeaderboardId); }

std::int64_t GooglePlayServicesInit::GetScoreFromPlayService() {
  Service().LoadScores(LeaderboardId, [self = Ref(*this)](const GamesService::ScoreData& answer) {
    // The object may be gone when the answer comes, and an answer without a valid score leaves the
    // previous one standing.
    if (self && answer.valid && answer.playerScore) {
      self->_score = answer.playerScore->Value;
    }
  });
  return _score;
}

// Goes through `OnlinePlay` because the sign-in is checked there, and a notice shown in place of
// the leaderboard if need be.
void GooglePlayGamesLeaderboard::OpenLeaderboard() { Use<OnlinePlay>().OpenLeaderboard(); }

void FailLogin::Start() {
  // Found first, because `FailLoginTextOn` does nothing without it and may be called a few lines
  // down.
  _loginText = Get<Text>();
  const auto& signIn = GooglePlayServicesInit::Instance;
  if (signIn) signIn->FailLogin = *this;
  if (signIn && signIn->ConnectionFail) FailLoginTextOn();
}

void FailLogin::FailLoginTextOn() {
  if (_loginText) _loginText->SetEnabled(true);
}

}  // namespace ember
