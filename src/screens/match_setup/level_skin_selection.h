#pragma once

#include <vector>

#include "game_state/game_types.h"
#include "platform/core/core.h"

namespace ember {

// The first step towards a match: a page for its kind, then one for the style of its arena.
class LevelSkinSelectionController final : public Component {
 public:
  enum class LevelSkinSelectionMenu { SelectGameType, SelectSkin };

  static inline PerBoot<LevelSkinSelectionMenu> CurrentPage;
  // The chosen style, counting from 0.
  static inline PerBoot<int> MultiplayerLevelTier;

  void SelectSkin(int levelTier);
  void GoBack();
  void HideAll();
  void OpenPage(LevelSkinSelectionMenu page);

  std::vector<Ref<GameObject>> Pages;

 private:
  void OnCreate() override;
  void Start() override;
};

// The page with the kinds of match.
class MultiplayerScreenController final : public Component {
 public:
  void ChooseQuickPlay();
  void ChooseTournament();
  void ChooseVsFriends();
  void GoToLevelSkinSelectionScreen();

  void InvitationsScreen();
  // Leaves the friends' room.
  void Disconnect();

  Ref<GameObject> levelSkinSelectionController;  // The page with the styles.
};

}  // namespace ember
