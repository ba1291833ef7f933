#pragma once

#include <string>
#include <vector>

#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"

namespace ember {

// A name that no player has chosen.
inline constexpr std::string_view kPlaceholderName = "####garbage####";

// Brings the saved state up at the start and winds it up at the end. It must be created after the
// `LoadingScreen` and the catalogue.
class GameDataInit final : public Component {
 public:
  std::string defaultPlayerName{kPlaceholderName};
  Ref<MountCardContent> defaultMount;
  Ref<CharacterCardContent> defaultCharacter;
  std::vector<Ref<MountInfo>> availableMounts;  // From the first run on.

 private:
  void OnCreate() override;
  void OnQuit() override;
  void WriteFirstRunDefaults() const;

  static inline PerBoot<bool> _init;
};

// Sends a new player to the first-start screens and everyone else to the menu.
class Preload final : public Component {
 public:
  std::string redirectScene{Scenes::MENU};
  bool redirect = true;

 private:
  void Start() override;
};

}  // namespace ember
