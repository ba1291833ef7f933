#pragma once

#include <string>

#include "platform/core/core.h"
#include "platform/physics/collider.h"

// Components of the first enemies and their probes, which scenes and templates may still carry.
// Nothing in the game creates, finds or reads them. Each reacts to the tags of what it touches.
namespace ember {

class enemy_runner;
class shooting_enemy;

// Stored by `test_bulet`: 1 when it hit the player, 0 when a wall or block stopped it.
inline constexpr std::string_view kShootEnemyKey = "shoot_enemy";

// These three do nothing.
class inst_enemy final : public Component {};

class move_bulet final : public Component {
 public:
  int dir = 0;  // Not used.
  float speed = 0;
};

class true_bullet final : public Component {
 public:
  bool bullet_inst = false;  // Not used.
};

// Walks toward one fixed point of the world, flat on the ground.
class move final : public Component {
 public:
  static constexpr Vec2 kGoal{10, 1};

  float speed = 0;

 private:
  void Update() override;
};

// A bullet that flies along its own axes and tells by a saved number what it hit.
class test_bulet final : public Component {
 public:
  bool attack = false;  // Not used.
  Vec2 dir{0};
  float speed = 0;
  Ref<shooting_enemy> shoot;  // Not used.

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

// Whether the player is in reach with nothing in the way.
class runner_trigger final : public Component {
 public:
  void attack() { attack_character = character_collision > 0 && obj_collision == 0; }

  int character_collision = 0;
  int obj_collision = 0;
  bool attack_character = false;

 private:
  void FixedUpdate() override { attack(); }
  void OnTriggerEnter(Collider& other) override { Count(other, 1); }
  void OnTriggerExit(Collider& other) override { Count(other, -1); }
  void Count(const Collider& other, int change);
};

// A box that grows every step until it touches a wall or block.
class st final : public Component {
 public:
  Ref<BoxCollider> bc;
  float size_x = 0, size_y = 0;
  float i_x = 0, i_y = 0;  // Growth of the size per step.
  float j_x = 0, j_y = 0;  // And of the offset.
  float offset_x = 0, offset_y = 0;
  bool yes = false;     // Held by a wall or block.
  bool attack = false;  // Touches the player.

 private:
  void Start() override { bc = Get<BoxCollider>(); }
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override { Touch(other, true); }
  void OnTriggerExit(Collider& other) override { Touch(other, false); }
  void Touch(const Collider& other, bool entering);
};

// A box that stretches from its object in one direction until it touches exactly one obstacle,
// and tells whether the player stands between.
class box_coll_runner final : public Component {
 public:
  bool coll_char = false;
  bool coll_box = false;
  Vec2 char_pos{0};
  Vec2 box_pos{0};
  int collision_box = 0;
  bool attack_char = false;
  float x = 1, y = 1;  // The box's size.
  int dir = 1;         // 1 or -1 along its axis.
  bool hor = true;

 private:
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// A probe beside the golem: whether anything stands on its cell.
class point_trigger_golem : public Component {
 public:
  int sost_point = 0;  // Not used.
  bool stop = false;
  bool block_dest = false;  // A block has been in it.
  int colissionCount = 0;
  bool inst_bomb = false;  // Not used.

 private:
  void Update() override { stop = colissionCount != 0; }
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

// The same probe beside a runner.
class point_triggerRunner final : public point_trigger_golem {
 public:
  Ref<enemy_runner> runner_scripts;  // Not used.
};

// What `ActionEventManager` tells its listeners.
struct ActionPerformedEventArgs {
  explicit ActionPerformedEventArgs(std::string actionName) : ActionName(std::move(actionName)) {}
  std::string ActionName;
};

// Tells its listeners of named actions.
class ActionEventManager final : public Component {
 public:
  void PerformAction(std::string action);

  Signal<ActionEventManager&, const ActionPerformedEventArgs&> ActionPerformed;
};

}  // namespace ember
