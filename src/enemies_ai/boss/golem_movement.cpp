#include "enemies_ai/boss/golem_movement.h"

#include "game_state/grid/grid.h"

namespace ember {
namespace {

constexpr int kShortestLeg = 2;

// A point on a line between two columns is as near to either, so it is snapped from the left one's
// centre. Otherwise a walk up or down could slant a whole cell to the right, through a wall.
Vec3 NearestStand(const Vec3& position) {
  return ExtUtils::SnapToGridShifted(position - Vec3{Consts::Step / 2, 0, 0});
}

}  // namespace

void BigGolemMovementControl::SetRndTargetDestination() {
  StartRandomLeg(kShortestLeg, NearestStand);
}

void BigGolemMovementControl::SetTarget(const Vec3& position) {
  const Vec3 offset = ExtUtils::SnapToGridShifted(position) - Position();
  Aim(offset, glm::length(offset));
}

}  // namespace ember
