#pragma once

#include "level_play/field/probes.h"

namespace ember {

// An enemy's four sight rays, along its row and column.
struct Sight {
  // The direction in which `target` is the first thing seen; `None` if it is unseen or gone.
  ViewDirection DirectionOf(Ref<GameObject> target) const {
    for (const auto& ray : {RayCastUp, RayCastDown, RayCastRight, RayCastLeft}) {
      if (ray->Sees(target)) return ray->Direction;
    }
    return ViewDirection::None;
  }
  bool Sees(Ref<GameObject> target) const { return DirectionOf(target) != ViewDirection::None; }

  // The ray that looks that way.
  Ref<RayCastObstacleDetector>& Ray(ViewDirection direction) {
    switch (direction) {
      case ViewDirection::Down:
        return RayCastDown;
      case ViewDirection::Right:
        return RayCastRight;
      case ViewDirection::Left:
        return RayCastLeft;
      default:
        return RayCastUp;
    }
  }

  // Tried in this order.
  Ref<RayCastObstacleDetector> RayCastUp;
  Ref<RayCastObstacleDetector> RayCastDown;
  Ref<RayCastObstacleDetector> RayCastRight;
  Ref<RayCastObstacleDetector> RayCastLeft;
};

}  // namespace ember
