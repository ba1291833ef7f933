#pragma once

#include "platform/core/core.h"
#include "platform/physics/collider.h"

// An early bomb that learnt its surroundings from eight probes, and its early fire. The game's
// bombs are `BombExplosion`; nothing refers to these.
namespace ember {

class CharacterControl;

// A probe one or two cells from a probe bomb.
class point_bomb final : public Component {
 public:
  bool stop = false;  // A wall or other obstacle stands there.
  bool block_destractable = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Waits, then lays fire where its probes allow and gives the player a bomb back.
class Bomb final : public Component {
 public:
  static constexpr float kFuse = 3;
  static constexpr float kCentreNearer = 0.3f;

  void fire_inst();

  Template fire;      // Not used.
  bool boom = false;  // Fire reached it: it goes off in this frame.
  // Up, down, left and right one cell away, then the same two cells away.
  Ref<point_bomb> bomb_0, bomb_1, bomb_2, bomb_3, bomb_4, bomb_5, bomb_6, bomb_7;
  // The inner pieces of those four directions, then their end pieces, then the centre.
  Template fire_0, fire_1, fire_2, fire_3, fire_4, fire_5, fire_6, fire_7, fire_8;
  Ref<GameObject> character;
  Ref<CharacterControl> Player;
  int n = 0;  // Not used.

 private:
  void Start() override { StartRoutine(Fuse()); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  Routine Fuse();
  void GoOff();
  Ref<point_bomb> Probe(int index) const;
  const Template& Piece(int index) const;

  bool _goneOff = false;
};

// An early piece of fire that spreads four more around it, and goes after a second.
class fire final : public Component {
 public:
  static constexpr float kSpacing = 0.97f;
  static constexpr float kLife = 1;

  Template fire_1, fire_2, fire_3, fire_4;  // Right, left, down, up.
  int n = 0;                                // Not used.

 private:
  void Start() override;
};

// An early piece of fire that only goes after a second.
class fire_line final : public Component {
 private:
  void Start() override { Destroy(Object(), fire::kLife); }
};

// Makes an object of the template, if there is one.
Ref<GameObject> InstantiateIfAny(const Template& source, const Vec3& position);

}  // namespace ember
