#pragma once

#include "enemies_ai/enemies/base_enemy.h"

namespace ember {

// The patroller: it shuttles between a hub and three other points, heedless of the grid, and never
// strikes. Fire ends it at once, and a bomb stops it for good.
class enemy final : public BaseEnemy {
 public:
  // The hub, then the three points. They belong at depth 0, where the patroller walks.
  Vec3 p_1{0};
  Vec3 p_2{0};
  Vec3 p_3{0};
  Vec3 p_4{0};
  float speed = 0;
  // The current leg: 0 leads to `p_1`, 3 to `p_4`.
  int go = 0;
  // Whether the next trip from the hub is the one to `p_2`.
  bool povorot = false;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // Returns whether it has arrived.
  bool WalkTo(const Vec3& point);
};

// Lays out the round of a patroller that a map has placed: the hub is where it appears, and the
// points lie along the three longest open ways from there, at most `reach` cells off.
class PatrolRoute final : public Component {
 public:
  int reach = 1;

 private:
  void Start() override;
  int OpenCells(const Vec3& way) const;
};

}  // namespace ember
