#pragma once

#include "enemies_ai/captives/captive_bars.h"
#include "game_state/grid/grid.h"
#include "level_play/field/probes.h"

namespace ember {

// A captive's probe: it also stops before bombs and danger blocks.
class CaptiveObstacleDetector final : public ObstacleDetector {
  bool Filter(Collider& other) override;
};

// Walks a freed captive to the end of each move, while the player is near and the way is free.
class MovementController final : public Component {
 public:
  // Also turns its attention to `direction`: that is the probe it minds from now on.
  bool CanMove(ViewDirection direction, float distance);
  // `distance` is in world units.
  void Move(ViewDirection direction, float distance);
  void Stop() { _endPoint = Position(); }
  Vec3 CalcEndPosition(ViewDirection direction, float distance) const;

  ViewDirection Direction() const { return _direction; }
  bool IsMoving() const { return _isMoving; }
  void SetIsMoving(bool moving);

  Ref<CaptiveBars> Bars;
  bool CanStartMovement = false;
  float velocity = 1;
  // A move is over this far short of its end. It must be above 0.
  float endPointMinDistance = 0;
  // As of the last physics step: whether the player was near enough to follow, and how far it was
  // to the end point.
  bool allowMove = true;
  float debugLastDistance = 0;

  // Raised when it sets off, and also when it halts.
  Signal<> MovementStarted;
  Signal<> FinishReached;

 private:
  void OnCreate() override { _obstacleDetectorManager = Get<ObstacleDetectorManager>(); }
  void Start() override;
  void FixedUpdate() override;
  bool IsEscorted() const;

  Ref<ObstacleDetectorManager> _obstacleDetectorManager;
  Vec3 _endPoint{0};
  ViewDirection _direction = ViewDirection::Up;
  bool _isMoving = false;
  // Apart from `_isMoving`, so that a move that ends just as the captive is halted still counts.
  bool _underWay = false;
};

}  // namespace ember
