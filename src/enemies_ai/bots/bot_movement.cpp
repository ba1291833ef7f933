/*
 * Walks a bot along a queue of grid cells, one straight leg at a time. A new path fills the queue
 * and starts the first leg at once; after that each move step sets the speed, lets the base class
 * do the walking, and takes the next waypoint when a leg ends. The probe at the end decides what
 * counts as an obstacle.
 */
#include "enemies_ai/bots/bot_movement.h"

#include "game_state/tags.h"
#include "level_play/player/inventory.h"

namespace ember {

void BotMovementControl::MakeMove() {
  const Consts& consts = *Consts::Instance;
  const auto stat = static_cast<float>(Get<SimpleInventory>()->CurrentMountSpeed);
  Speed = _slowDown.Apply(consts.BaseSpeedMultiplayer + stat * consts.SpeedPerStatMultiplayer);
  EnemyMovementControl::MakeMove();

  // The next leg keeps to one axis too: heading straight for a waypoint from a leg that ended
  // between cells would cut the corner of a wall.
  if (ReachTarget() && !Targets.empty()) SetTarget(TakeWaypoint());
}

// An offset of (3, 4) gives a leg of length 5, not 3 or 4.
void BotMovementControl::SetTarget(const Vec3& position) {
  const Vec3 offset = ExtUtils::SnapToGrid(position) - Position();
  Aim(offset, glm::length(offset));
}

void BotMovementControl::SetPath(const std::vector<Vec3>& path) {
  Targets.assign(path.begin(), path.end());
  if (!Targets.empty()) SetTarget(TakeWaypoint());
}

Vec3 BotMovementControl::GetClosest(const std::vector<Vec3>& positions) const {
  if (positions.empty()) return Vec3{0};
  return std::ranges::min(positions, {},
                          [this](const Vec3& place) { return glm::distance(place, Position()); });
}

// The base class writes its random pick into `TargetPos`, so the current leg's end is saved first
// and swapped back on return.
Vec3 BotMovementControl::GetRndTargetDestination() {
  const Vec3 leg = TargetPos;
  StartRandomLeg(2, ExtUtils::SnapToGrid);
  return std::exchange(TargetPos, leg);
}

Vec3 BotMovementControl::TakeWaypoint() {
  const Vec3 waypoint = Targets.front();
  Targets.pop_front();
  return waypoint;
}

// The exclusion is tested first, so it overrules even fire.
bool BotObstacleDetector::Filter(Collider& other) {
  if (std::ranges::count(exclude, &other.Object(), &Ref<GameObject>::Get) > 0) return false;
  return other.Object().HasTag(Tags::FIRE) || ObstacleDetector::Filter(other);
}

}  // namespace ember
