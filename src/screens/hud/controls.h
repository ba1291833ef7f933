#pragma once

#include <vector>

#include "game_state/game_types.h"
#include "platform/core/core.h"
#include "platform/ui/image.h"

namespace ember {

// Shows the on-screen controls that the player has chosen.
class InputSwitcher final : public Component {
 public:
  using InputType = ember::InputType;

  void GameData_OnInputTypeChanged(InputType type);

  Ref<GameObject> JoystickObj;
  Ref<GameObject> ArrowsObj;

 private:
  void Start() override;
};

// Fades the stick on its object while the player's character is near it.
class JoystickTransparancyControl final : public Component {
 public:
  void SetTransparent(float alpha);

  std::vector<Ref<Image>> Images;

 private:
  void Update() override;
};

}  // namespace ember
