/*
 * Highlights one starter mount at a time, beginning with the second, and on applying gives it to
 * the player and loads the menu. CurrentSelectionID carries the choice from one step to the other.
 */
#include "screens/mounts/first_mount_selection.h"

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/loading_screen.h"

namespace ember {

void FirstMountSelectionController::ChooseMount(size_t id) {
  constexpr float kChosenScale = 1.1f;
  CurrentSelectionID = id;
  DeselectAll();
  SelectionIcons.at(id)->SetActive(true);
  InitMounts.at(id)->SetLocalScale(kChosenScale);
}

void FirstMountSelectionController::DeselectAll() {
  for (const Ref<GameObject>& icon : SelectionIcons) icon->SetActive(false);
  for (const Ref<GameObject>& picture : InitMounts) picture->SetLocalScale(1);
}

void FirstMountSelectionController::ApplySelection() {
  // An index past the end is taken as the last: 5 becomes 2, which is mount 6.
  const int id = kStarterMounts[std::min(CurrentSelectionID, kStarterMounts.size() - 1)];
  const Ref<MountCardContent> mount = ContentDictionary::Instance->FindMount(id);
  // The mount screen lists available mounts only.
  mount->info->Settings().SetAvailable(true);
  mount->info->Settings().SetBought(true);
  GameData::SetMount(mount);
  LoadingScreen::LoadScene(Scenes::MENU, true);
}

}  // namespace ember
