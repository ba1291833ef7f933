#pragma once

#include "enemies_ai/enemies/enemy_movement.h"

namespace ember {

// The golem's mover. The golem is two cells wide, so it walks the lines between the columns.
class BigGolemMovementControl final : public EnemyMovementControl {
 public:
  void SetRndTargetDestination() override;
  // The leg is as long as the straight line to `position`, so it may end off the grid.
  void SetTarget(const Vec3& position) override;
};

}  // namespace ember
