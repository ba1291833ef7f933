/*
 * Works out straight legs for a walker and moves it along them. A leg is a `Direction` and a
 * `TargetPos`, set at random or by aiming at a cell; `MakeMove` then brings the walker closer
 * frame by frame. Whether a way is free comes from the probe on that side, and
 * `PointTrigerEnemy::Filter` decides what such a probe counts as an obstacle.
 */
#include "enemies_ai/enemies/enemy_movement.h"

#include "enemies_ai/enemies/base_enemy.h"
#include "level_play/field/cells.h"

namespace ember {

bool PointTrigerEnemy::Filter(Collider& other) {
  GameObject& object = other.Object();
  std::erase_if(exclude, [](const Ref<GameObject>& entry) { return !entry; });
  if (std::ranges::count(exclude, Ref<GameObject>(object)) > 0) return false;

  const bool shunned = object.HasTag(Tags::BOMB) || object.HasTag(Tags::ENEMY) ||
                       object.HasTag(Tags::DANGER_BLOCK) || object.HasTag(Tags::FIRE) ||
                       object.Get<BaseEnemy>();
  return (shunned && !isBot) || ObstacleDetector::Filter(other);
}

void EnemyMovementControl::SetRndTargetDestination() { StartRandomLeg(1, ExtUtils::SnapToGrid); }

void EnemyMovementControl::MakeMove() {
  // Depth is worked out from the target's height here, so whoever sets `TargetPos` need not care
  // about its z.
  TargetPos.z = ExtUtils::GetObjectZ(TargetPos.y);
  SetPosition(MoveTowards(Position(), TargetPos, Speed * Time::Delta()));
}

void EnemyMovementControl::SetTarget(const Vec3& position) {
  const Vec3 offset = ExtUtils::SnapToGrid(position) - Position();
  // The leg follows one axis, so the larger offset is its length: 3 for (3, -1).
  Aim(offset, std::max(std::abs(offset.x), std::abs(offset.y)));
}

void EnemyMovementControl::SetTargetFar(const Vec3& position, float mult) {
  Aim(ExtUtils::SnapToGrid(position) - Position(), mult);
}

bool EnemyMovementControl::CanMove(ViewDirection direction) const {
  const auto probe = ByDirection(direction, PointUp, PointDown, PointRight, PointLeft);
  // A side without a probe counts as blocked.
  return probe && !probe->Stop();
}

bool EnemyMovementControl::IsAllStoped() const {
  return std::ranges::none_of(kDirections, [this](ViewDirection way) { return CanMove(way); });
}

ViewDirection EnemyMovementControl::PickRndDir() const {
  if (IsAllStoped()) return ViewDirection::None;
  // A blocked pick is drawn again. The check above is what lets this end, as it makes sure that
  // some way is free.
  while (true) {
    const auto direction = static_cast<ViewDirection>(Random::Range(0, 4));
    if (CanMove(direction)) return direction;
  }
}

void EnemyMovementControl::StartRandomLeg(int shortest, Vec3 (*snap)(const Vec3&)) {
  // The upper bound is left out: from 1, with the default `MaxMotionLength` of 2, the leg is 1
  // cell.
  const auto cells = static_cast<float>(Random::Range(shortest, MaxMotionLength));
  // If every way is blocked, this stays as a leg of no length.
  TargetPos = Position();
  if (IsAllStoped()) return;
  Direction = PickRndDir();
  const Vec3 way = ExtUtils::DirToVector(Direction);
  TargetPos = snap(Position() + Vec3{Vec2{way} * Step, way.y * StepZ} * cells);
}

void EnemyMovementControl::Aim(const Vec3& offset, float length) {
  Direction = ExtUtils::VectorToViewDirection(offset);
  TargetPos = Position() + ExtUtils::DirToVector(Direction) * length;
}

}  // namespace ember
