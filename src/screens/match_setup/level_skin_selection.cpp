/*
 * Leads from the choice of match type to the choice of arena style, and on to the mount screen.
 * CurrentPage is static and shared by both components: the page of match types sets it when it
 * moves on, and GoBack reads it to step back one page or leave for the menu. The chosen style and
 * game type are kept outside the components, so they outlast the scene.
 */
#include "screens/match_setup/level_skin_selection.h"

#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"
#include "screens/mounts/mount_screen.h"
#include "screens/online_play.h"
#include "screens/widgets/back_key.h"

namespace ember {
namespace {

using Page = LevelSkinSelectionController::LevelSkinSelectionMenu;

void SetChildrenActive(const GameObject& object, bool active) {
  for (const auto& child : object.Children()) child->SetActive(active);
}

}  // namespace

void LevelSkinSelectionController::SelectSkin(int levelTier) {
  MultiplayerLevelTier = levelTier;
  // The main menu sets this flag to true when it opens the same scene, so it must be cleared here.
  MountScreenController::SelectMountOption = false;
  // Or the way back would be the one left over from the last campaign level.
  GameData::SetPrevScene({});
  LoadingScreen::LoadScene(Scenes::MOUNT_SCREEN, true);
}

void LevelSkinSelectionController::GoBack() {
  if (CurrentPage == Page::SelectGameType) {
    // Out of the match flow: the menu and the screens beyond it need no network.
    GameData::SetMultiplayer(false);
    return LoadingScreen::LoadScene(Scenes::MENU, false);
  }
  CurrentPage = Page::SelectGameType;
  OpenPage(CurrentPage);
}

void LevelSkinSelectionController::HideAll() {
  for (const Ref<GameObject>& page : Pages) page->SetActive(false);
}

void LevelSkinSelectionController::OpenPage(LevelSkinSelectionMenu page) {
  HideAll();
  // Pages must follow the enum's order, as the value is the index; at() throws if the page is
  // missing.
  GameObject& shown = *Pages.at(static_cast<size_t>(page));
  shown.SetActive(true);
  // GoToLevelSkinSelectionScreen hides the children of the match type page and not the page
  // itself, so activating the page alone would leave it blank.
  SetChildrenActive(shown, true);
}

void LevelSkinSelectionController::OnCreate() {
  // The scene opens on its first page, wherever an earlier visit ended.
  CurrentPage = Page::SelectGameType;
  Object().Add<BackKeyListener>([this] { GoBack(); });
}

void LevelSkinSelectionController::Start() {
  // An accepted invitation has already settled the kind of match, so the first page is passed as
  // if the friends' option had been pressed.
  if (!Use<OnlinePlay>().IsAcceptingInvitation()) return;
  for (const Ref<GameObject>& page : Pages) {
    if (const auto kinds = page->Get<MultiplayerScreenController>())
      return kinds->ChooseVsFriends();
  }
}

void MultiplayerScreenController::ChooseQuickPlay() {
  GameData::SetGameType(GameTypes::Quick);
  GoToLevelSkinSelectionScreen();
}

void MultiplayerScreenController::ChooseTournament() {
  GameData::SetGameType(GameTypes::Rating);
  GoToLevelSkinSelectionScreen();
  Log::Debug("MultiplayerScreenController - ChooseTournament");
}

void MultiplayerScreenController::ChooseVsFriends() {
  Log::Debug("MultiplayerScreenController - ChooseVsFriends");
  GameData::SetGameType(GameTypes::WithFriends);
  GoToLevelSkinSelectionScreen();
}

void MultiplayerScreenController::GoToLevelSkinSelectionScreen() {
  levelSkinSelectionController->SetActive(true);
  SetChildrenActive(Object(), false);
  // Without this, GoBack would leave the styles page for the menu.
  LevelSkinSelectionController::CurrentPage = Page::SelectSkin;
}

void MultiplayerScreenController::InvitationsScreen() { Use<OnlinePlay>().OpenInvitationInbox(); }

void MultiplayerScreenController::Disconnect() { Use<OnlinePlay>().LeaveRoom(); }

}  // namespace ember
