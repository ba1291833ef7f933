#pragma once

#include "platform/animation/animator.h"
#include "platform/core/core.h"

namespace ember {

// Opens when the player comes close, pays its coins into the level's reward and vanishes.
class Chest final : public Component {
 public:
  int Coins = 0;
  bool Opened = false;
  Template TeleportEff;
  Ref<Animator> Anim;
  std::string openingClip;

 private:
  void Update() override;
  void Open();

  static Routine Teleport(Ref<Chest> chest);
};

}  // namespace ember
