#pragma once

#include <deque>

#include "enemies_ai/enemies/enemy_movement.h"
#include "level_play/player/slow_down.h"
#include "level_play/roles.h"

namespace ember {

// A bot's mover: it walks a queue of waypoints at the speed of the bot's mount.
class BotMovementControl final : public EnemyMovementControl, public ISlowable {
 public:
  void MakeMove() override;
  // One leg along an axis, as long as the whole distance to the cell. The queue stays.
  void SetTarget(const Vec3& position) override;
  // Replaces the queue. With an empty path the current leg is still walked to its end.
  void SetPath(const std::vector<Vec3>& path);

  // Ignored while another slow-down lasts.
  void SlowBot(float duration, float multiplyer, float additive) {
    _slowDown.Begin(duration, multiplyer, additive);
  }

  // The nearest of the positions; the origin if there is none.
  Vec3 GetClosest(const std::vector<Vec3>& positions) const;
  Vec3 GetClosestCell() const { return ExtUtils::SnapToGrid(Position()); }
  // Turns to a random free direction and names a cell two or more away; the leg stays as it is.
  Vec3 GetRndTargetDestination();

  std::deque<Vec3> Targets;  // The waypoints after the current leg.

 private:
  void Slow(float duration, float multiplier, float additive) override {
    SlowBot(duration, multiplier, additive);
  }
  Vec3 TakeWaypoint();

  SlowDown _slowDown;
};

// A probe that also counts fire, and can be told to overlook things.
class BotObstacleDetector final : public ObstacleDetector {
 public:
  std::vector<Ref<GameObject>> exclude;

 private:
  bool Filter(Collider& other) override;
};

}  // namespace ember
