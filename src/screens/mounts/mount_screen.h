#pragma once

#include "game_state/catalogue/levels.h"
#include "screens/mounts/mount_card.h"
#include "screens/widgets/swipe_detector.h"

namespace ember {

// The player's mounts in a carousel: to choose the current one, or the one to ride next.
class MountScreenController final : public Component, public CarouselControls {
 public:
  // Choosing leads back to the menu rather than on to a level or a match.
  static inline PerBoot<bool> SelectMountOption;

  // The level that Play leads to, if it leads to one.
  static Ref<LevelInfo> NextLevel();

  void InitMountCards();
  void SelectMount(Ref<MountCardContent> mount);
  void OnBackClick();
  void CreateGameWithFriends();
  void ConnectToGameWithFriends();

  void CardContent_OnPlayClick(MountCard& card) { SelectMount(card.Content()); }
  void CardContent_OnPlayWithFriendsClick(MountCard& card);
  void CardContent_OnSelectClick();

  Template mountCard;
  Ref<SwipeController> swipe;  // Left empty, the scene's.
  Ref<Button> CreateGameButton;
  Ref<Button> ConnectToGameButton;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override { Drive(*swipe); }
  void AddCard(Ref<MountCardContent> mount);
  // The two room buttons take the place of the whole carousel.
  void ShowRoomButtons(bool shown);
};

}  // namespace ember
