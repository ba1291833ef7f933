#pragma once

#include <vector>

#include "game_state/grid/grid.h"
#include "platform/core/core.h"
#include "platform/physics/collider.h"

namespace ember {

// A trigger that keeps the list of the objects inside it.
class VisitorDetector : public Component {
 public:
  // In order of entry, once for each collider. A destroyed one reads as empty until the next frame.
  const std::vector<Ref<GameObject>>& Visitors() const { return _visitors; }

 protected:
  // Asked once, when the collider enters.
  virtual bool Filter(Collider& /*other*/) { return true; }

  void Update() override { std::erase(_visitors, nullptr); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<Ref<GameObject>> _visitors;
};

// A probe over a neighbouring cell that tells whether a wall or block stands there.
class ObstacleDetector : public VisitorDetector {
 public:
  bool Stop() const;

  bool stop = false;  // `Stop` as of the last physics step.

 protected:
  bool Filter(Collider& other) override;
  void FixedUpdate() override { stop = Stop(); }
};

// The player's movement probe.
class pointTriger final : public ObstacleDetector {
  bool Filter(Collider& other) override;
};

// A probe that also counts bombs, but for one that its character stands on.
class PlayerPointTrigger final : public ObstacleDetector {
  bool Filter(Collider& other) override;
};

// The four probes around one walker.
class ObstacleDetectorManager final : public Component {
 public:
  // Empty for `None`.
  Ref<ObstacleDetector> GetSensor(ViewDirection direction) const;
  bool GetObstacle(ViewDirection direction) const { return GetSensor(direction)->stop; }

  Ref<ObstacleDetector> top;
  Ref<ObstacleDetector> down;
  Ref<ObstacleDetector> right;
  Ref<ObstacleDetector> left;
};

// A line of sight from the centre of its cell.
class RayCastObstacleDetector final : public Component {
 public:
  // The first wall, block, character, captive or enemy along it, if any.
  Ref<GameObject> GetObstacle() const;
  // Whether `target` is that obstacle; quick for one off its line.
  bool Sees(Ref<GameObject> target) const;

  ViewDirection Direction = ViewDirection::None;
  std::vector<Ref<GameObject>> Exclude;

 private:
  Vec2 Origin() const { return Vec2{ExtUtils::SnapToGrid(Position())}; }
  Vec2 Along() const { return Vec2{ExtUtils::DirToVector(Direction)}; }
};

}  // namespace ember
