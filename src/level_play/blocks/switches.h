#pragma once

#include <array>
#include <string>

#include "platform/audio/sound.h"
#include "platform/core/core.h"
#include "platform/graphics/sprite_renderer.h"

namespace ember {

// Something that is first up and then down for good, with a pair of sprites for each style.
class TieredSprites : public Component {
 public:
  using Pair = std::array<Sprite, 2>;  // Up and down.

  Pair Tier1;
  Pair Tier2;
  Pair Tier3;
  Ref<GameObject> mark;  // A child that pairs a switch with its gates, if there is one.
  Vec3 markDown{0};      // Where that sinks to.

 protected:
  void Start() override;
  void GoDown() const;

 private:
  Pair _curr;
};

// A floor switch, pressed by the first player or bot to step on it.
class buton final : public TieredSprites {
 public:
  Sound pressSound;
  bool buton_pressed = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// A gate: a wall that sinks into the floor when its switch is pressed.
class lift_block final : public TieredSprites {
 public:
  std::string button_pressed_name = " ";  // The tag of its switch.
  int loweredOrder = 1;                   // Its draw order once it lies flat.
  Template loweringEffect;

 private:
  void FixedUpdate() override;
  void Lower();

  Ref<GameObject> buton_press;    // Its switch's object, found by the tag.
  Ref<buton> buton_press_script;  // That switch.
};

}  // namespace ember
