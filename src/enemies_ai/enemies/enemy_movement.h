#pragma once

#include "game_state/grid/grid.h"
#include "level_play/field/probes.h"

namespace ember {

inline constexpr std::array kDirections{ViewDirection::Up, ViewDirection::Down,
                                        ViewDirection::Right, ViewDirection::Left};

// An enemy's probe. Besides walls and blocks it shuns bombs, fire, danger blocks and other enemies.
class PointTrigerEnemy : public ObstacleDetector {
 public:
  // A bot's probe minds only walls and blocks.
  bool isBot = false;
  // Objects that never count as obstacles.
  std::vector<Ref<GameObject>> exclude;

 protected:
  bool Filter(Collider& other) override;
};

// Walks the grid in straight legs for an enemy, the golem or a bot. It decides nothing: its owner
// picks a leg and calls `MakeMove` for as long as `CanMove` allows.
class EnemyMovementControl : public Component {
 public:
  // Starts a leg of random length in a random free direction; it may end beyond an obstacle.
  virtual void SetRndTargetDestination();
  // One frame of walking towards `TargetPos`.
  virtual void MakeMove();
  // Aims one leg along an axis at the cell of `position`.
  virtual void SetTarget(const Vec3& position);
  // Aims a leg of length `mult` towards the cell of `position`.
  virtual void SetTargetFar(const Vec3& position, float mult);

  bool ReachTarget() const { return ReachTarget(kReachTargetOffset); }
  bool ReachTarget(float offset) const { return glm::distance(Position(), TargetPos) < offset; }
  bool CanMove() const { return CanMove(Direction); }
  bool CanMove(ViewDirection direction) const;
  bool IsAllStoped() const;
  // Any free direction; `None` when there is none.
  ViewDirection PickRndDir() const;

  Vec3 TargetPos{0};
  Ref<PointTrigerEnemy> PointUp;
  Ref<PointTrigerEnemy> PointDown;
  Ref<PointTrigerEnemy> PointLeft;
  Ref<PointTrigerEnemy> PointRight;
  float Step = Consts::Step;
  float StepZ = Consts::ZShift;
  float Speed = 0;
  ViewDirection Direction = ViewDirection::Up;
  // A random leg is shorter than this many cells.
  int MaxMotionLength = 2;

 protected:
  void Start() override { TargetPos = Position(); }

  // Starts a random leg of `shortest` cells or more, which ends where `snap` puts it.
  void StartRandomLeg(int shortest, Vec3 (*snap)(const Vec3&));
  // Sets `Direction` by `offset`, and the target `length` away in that direction.
  void Aim(const Vec3& offset, float length);

 private:
  static constexpr float kReachTargetOffset = 0.02f;
};

}  // namespace ember
