#pragma once

#include <array>
#include <vector>

#include "platform/core/core.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"

// Early components that scenes may still carry; nothing else refers to them. They ignore the grid,
// the damage model and the saved state.
namespace ember {

// A test body that the stick moves a step at a time, heedless of the grid, probes and walls.
class character_controller final : public Component {
 public:
  static constexpr float kDeadZone = 0.6f;
  enum Facing { kLeft, kRight, kDown, kUp };

  float speed = 0;
  std::array<Sprite, 4> sprites{};  // By `Facing`.
  Ref<RigidBody> rb;                // Found when it starts.
  Ref<SpriteRenderer> sprite;
  Vec2 movement{0};  // Not used.

 private:
  void Start() override;
  void FixedUpdate() override;
  void Move(Vec2 direction, Facing facing);
};

// A test body whose velocity follows the stick, and stays when the stick is let go.
class player_test final : public Component {
 public:
  static constexpr float kDeadZone = 0.2f;

  float h = 0;  // The last axes read.
  float v = 0;
  float speed = 0;
  Ref<RigidBody> rigidBody;  // Found when it starts.

 private:
  void Start() override { rigidBody = Get<RigidBody>(); }
  void Update() override;
};

// A wall that swallows the fire that enters it.
class let final : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

// These do nothing.
class DamagePlayer final : public Component {
 private:
  void Update() override {}
};

class TeleportToFinish final : public Component {
 private:
  void Update() override {}
};

class rider_inst final : public Component {
 public:
  // Not used.
  float posX = 0;
  std::vector<Sprite> sprites;
  int numb_rider = 0;
  Ref<SpriteRenderer> sprite;

 private:
  void Start() override {}
};

}  // namespace ember
