#pragma once

#include <array>

#include "level_play/field/probes.h"

namespace ember {

// An enemy's four sight rays, along its row and column.
struct Sight {
  // The direction in which `target` is the first thing seen; `None` if it is unseen or gone.
  ViewDirection DirectionOf(Ref<GameObject> target) const {
    for (const auto& ray : rays) {
      if (ray->Sees(target)) return ray->Direction;
    }
    return ViewDirection::None;
  }
  bool Sees(Ref<GameObject> target) const { return DirectionOf(target) != ViewDirection::None; }

  // Up, down, right and left, in the order in which they are tried.
  std::array<Ref<RayCastObstacleDetector>, 4> rays;
};

}  // namespace ember
