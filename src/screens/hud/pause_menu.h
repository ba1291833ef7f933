#pragma once

#include <array>

#include "platform/core/core.h"
#include "platform/ui/image.h"

namespace ember {

// Stops the game while its object is active. Of several pages that do, the last to close resumes
// it.
class PausesGame final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  static inline PerBoot<int> _holders;
};

// The pause menu of a level or a match.
class pause final : public Component {
 public:
  void PauseButton();
  void notpauseButton();
  void Unpause();
  void menu();
  void level_selection();
  void sound();

  bool pauseMenu = false;      // The panel is open.
  Ref<GameObject> pausePanel;  // Carries a `PausesGame`.
  Ref<Image> sprite_button_sound;
  std::array<Sprite, 2> sprite_s;  // For sounds on, and off.

 private:
  void Start() override;
  void Leave(std::string_view scene);
  void ShowSoundSwitch();
};

}  // namespace ember
