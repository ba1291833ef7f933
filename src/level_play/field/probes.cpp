#include "level_play/field/probes.h"

#include <array>

#include "game_state/tags.h"
#include "level_play/field/cells.h"
#include "level_play/player/character_control.h"
#include "platform/physics/physics.h"

namespace ember {

void VisitorDetector::OnTriggerEnter(Collider& other) {
  if (Filter(other)) _visitors.emplace_back(other.Object());
}

void VisitorDetector::OnTriggerExit(Collider& other) {
  const auto entry = std::ranges::find(_visitors, &other.Object(), &Ref<GameObject>::Get);
  if (entry != _visitors.end()) _visitors.erase(entry);
}

bool ObstacleDetector::Stop() const {
  return std::ranges::any_of(_visitors, &Ref<GameObject>::Get);
}

bool ObstacleDetector::Filter(Collider& other) {
  return other.Object().HasTag(Tags::LET) || ExtUtils::IsDestructable(other.Object());
}

bool pointTriger::Filter(Collider& other) {
  return other.Object().HasTag(Tags::LET_PRESSED) || ObstacleDetector::Filter(other);
}

bool PlayerPointTrigger::Filter(Collider& other) {
  if (!other.Object().HasTag(Tags::BOMB)) return ObstacleDetector::Filter(other);
  const Vec3 owner = Object().GetInParents<CharacterControl>()->Position();
  return ExtUtils::FromVectorToInt(other.Position()) != ExtUtils::FromVectorToInt(owner);
}

Ref<ObstacleDetector> ObstacleDetectorManager::GetSensor(ViewDirection direction) const {
  return ByDirection(direction, top, down, right, left);
}

Ref<GameObject> RayCastObstacleDetector::GetObstacle() const {
  constexpr std::array kInSight{Tags::BLOCK_DESTRUCTABLE, Tags::LET, Tags::CHARACTER, Tags::CAPTIVE,
                                Tags::ENEMY};
  if (Direction == ViewDirection::None) return nullptr;
  const Vec2 origin{ExtUtils::SnapToGrid(Position())};
  for (const RayHit& hit : Physics::Raycast(origin, Vec2{ExtUtils::DirToVector(Direction)})) {
    GameObject& object = hit.collider->Object();
    if (&object == &Object() || std::ranges::count(Exclude, &object, &Ref<GameObject>::Get))
      continue;
    if (std::ranges::count(kInSight, object.Tag())) return object;
  }
  return nullptr;
}

}  // namespace ember
