/*
 * Fills a carousel with the player's available mounts and acts on the chosen one according to why
 * the screen was opened. With SelectMountOption set, a choice only returns to the menu. Otherwise
 * it leads to the next scene, to a match or to a friends' room. AddCard gives each card its
 * button, content and subscriptions. GameData holds the names of the next and previous scenes, and
 * each is cleared after it has been used.
 */
#include "screens/mounts/mount_screen.h"

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "platform/text/strings.h"
#include "screens/online_play.h"
#include "screens/widgets/back_key.h"

namespace ember {
namespace {

void LoadOrMenu(std::string_view scene, bool showLoadingScreen) {
  // A route without a scene name ends at the menu.
  LoadingScreen::LoadScene(scene.empty() ? Scenes::MENU : scene, showLoadingScreen);
}

void SetIsServer(bool isServer) {
  Use<OnlinePlay>().SetIsServer(isServer);
  Log::Debug("Меняем IsServer на - {} в MountScreenController", BoolText(isServer));
}

// Leaves the card the one main button that fits what the screen was opened for.
void ChooseMainButton(MountCard& card) {
  // The two flags are never both true, so one button remains: select when selecting, the friends
  // button for a friends' game, play otherwise.
  const bool selecting = MountScreenController::SelectMountOption;
  const bool withFriends =
      !selecting && GameData::Multiplayer() && GameData::GameType() == GameTypes::WithFriends;
  if (selecting || withFriends) {
    Log::Debug("MountScreenController - SelectMountOption = {}", BoolText(selecting));
    card.HidePlayButton();
  }
  if (!selecting) card.HideSelectButton();
  if (!withFriends) return card.HidePlayWithFriendsButton();
  const bool invited = Use<OnlinePlay>().IsAcceptingInvitation();
  // The friends button holds two children and one is hidden, which leaves "Play" for an accepted
  // invitation and "Choose" for a new room.
  ExtUtils::Disable(card.playWithFriendsButton->Object().Find(invited ? "Choose" : "Play"));
}

}  // namespace

Ref<LevelInfo> MountScreenController::NextLevel() {
  if (SelectMountOption || GameData::Multiplayer() || GameData::NextScene() != Scenes::LEVEL) {
    return nullptr;
  }
  return GameData::CurrentLevel();
}

void MountScreenController::InitMountCards() {
  for (const Ref<MountCardContent>& mount : ContentDictionary::Instance->mounts) {
    if (!mount->info->Settings().Available()) continue;
    if (mount->info->mountId == GameData::MountID()) {
      // Taken before the card is added, so the count equals the index that the card will get: with
      // two cards in place, the current mount becomes number 2. Unavailable mounts are skipped
      // above and do not count.
      swipe->current = static_cast<int>(swipe->cards.size());
    }
    AddCard(mount);
  }
  swipe->ReorderCards();
}

void MountScreenController::SelectMount(Ref<MountCardContent> mount) {
  GameData::SetMount(mount);
  if (GameData::Multiplayer()) {
    Log::Debug("MountScreenController - Выбрали маунта в мультиплеерном режиме");
    // In a friends' game only the mount is stored here, as rooms are started by the friends
    // button.
    if (GameData::GameType() != GameTypes::WithFriends) Use<OnlinePlay>().RunMultiplayerGame();
    return;
  }
  LoadOrMenu(GameData::NextScene(), false);
  // Cleared after the load, since clearing it earlier would send the player to the menu.
  GameData::SetNextScene({});
}

// Back undoes the nearest step first. When selecting, it counts as a choice and keeps the current
// card's mount. With the room buttons open, it only closes them. Otherwise it leaves a running
// multiplayer flow and returns to the previous scene.
void MountScreenController::OnBackClick() {
  if (SelectMountOption) return CardContent_OnSelectClick();
  if (CreateGameButton->Object().ActiveSelf()) return ShowRoomButtons(false);
  if (GameData::Multiplayer()) {
    Use<OnlinePlay>().LeaveMatchFlow();
    GameData::SetMultiplayer(false);
  }
  LoadOrMenu(GameData::PrevScene(), true);
  GameData::SetPrevScene({});
}

void MountScreenController::CreateGameWithFriends() {
  SetIsServer(true);
  LoadingScreen::LoadScene(Scenes::WAITING_PLAYERS, true);
  Use<OnlinePlay>().CreateRoom();
  Use<OnlinePlay>().ShowWaitingRoom();
}

void MountScreenController::ConnectToGameWithFriends() {
  Log::Debug("MountScreenController - ConnectToGameWithFriends!!!");
  SetIsServer(false);
  LoadingScreen::LoadScene(Scenes::WAITING_PLAYERS, true);
  Use<OnlinePlay>().OpenInvitationInbox();
}

void MountScreenController::CardContent_OnPlayWithFriendsClick(MountCard& card) {
  // Stored before the branch, because neither the room buttons nor the accepted invitation refer
  // to the card later.
  GameData::SetMount(card.Content());
  OnlinePlay& online = Use<OnlinePlay>();
  // Without an accepted invitation the player still has to choose between hosting and joining.
  if (!online.IsAcceptingInvitation()) return ShowRoomButtons(true);
  Log::Debug("Принимаем приглашение и начинаем игру с другом!!");
  online.SetIsServer(false);
  LoadingScreen::LoadScene(Scenes::WAITING_PLAYERS, true);
  online.AcceptInvitation();
}

void MountScreenController::CardContent_OnSelectClick() {
  // An empty carousel leaves the mount unchanged.
  if (const auto card = swipe->CurrentCard<MountCard>()) GameData::SetMount(card->Content());
  LoadingScreen::LoadScene(Scenes::MENU, false);
}

void MountScreenController::OnCreate() {
  Object().Add<BackKeyListener>([this] { OnBackClick(); });
}

void MountScreenController::Start() {
  // Has to come before InitMountCards, which uses the carousel straight away.
  if (!swipe) swipe = FindOfType<SwipeController>();
  InitMountCards();
}

void MountScreenController::AddCard(Ref<MountCardContent> mount) {
  auto& card = swipe->AddCard<MountCard>(mountCard);
  ChooseMainButton(card);
  card.SetContent(mount);
  card.OnPlayClick.Subscribe(*this, [this](MountCard& sender) { CardContent_OnPlayClick(sender); });
  card.OnPlayWithFriendsClick.Subscribe(
      *this, [this](MountCard& sender) { CardContent_OnPlayWithFriendsClick(sender); });
  card.OnSelectClick.Subscribe(*this, [this](MountCard&) { CardContent_OnSelectClick(); });
}

void MountScreenController::ShowRoomButtons(bool shown) {
  CreateGameButton->Object().SetActive(shown);
  ConnectToGameButton->Object().SetActive(shown);
  detector->Object().SetActive(!shown);
  // The cards come back in the centre.
  if (!shown) swipe->ReorderCards();
}

}  // namespace ember
