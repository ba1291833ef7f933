#pragma once

#include <array>
#include <string>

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

 protected:
  void Start() override;
  void ShowDown() const { Get<SpriteRenderer>()->sprite = _curr[1]; }

 private:
  Pair _curr;
};

// A floor switch, pressed by the first player or bot to step on it.
class buton final : public TieredSprites {
 public:
  bool buton_pressed = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// A gate: a wall that sinks into the floor when its switch is pressed.
class lift_block final : public TieredSprites {
 public:
  std::string button_pressed_name = " ";  // The tag of its switch.
  int loweredOrder = 1;                   // Its draw order once it lies flat.
  Ref<GameObject> raisedMark;             // Shown only until then, if there is one.

 private:
  void FixedUpdate() override;
  void Lower();

  Ref<buton> _switch;
};

}  // namespace ember
