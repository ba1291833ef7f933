/*
 * Tracks what stands inside a trigger or along a line. VisitorDetector fills `_visitors` from the
 * trigger callbacks, with the virtual Filter deciding at entry; ObstacleDetector turns that list
 * into a yes or no, and its subclasses change what counts. RayCastObstacleDetector keeps no such
 * list and asks the physics on each call.
 */
#include "level_play/field/probes.h"

#include <array>

#include "game_state/tags.h"
#include "level_play/field/cells.h"
#include "level_play/player/character_control.h"
#include "platform/physics/physics.h"

namespace ember {
namespace {

constexpr std::array kInSight{Tags::BLOCK_DESTRUCTABLE, Tags::LET, Tags::CHARACTER, Tags::CAPTIVE,
                              Tags::ENEMY};

}  // namespace

void VisitorDetector::OnTriggerEnter(Collider& other) {
  if (Filter(other)) _visitors.emplace_back(other.Object());
}

void VisitorDetector::OnTriggerExit(Collider& other) {
  // Erases a single entry, so an object that entered with two accepted colliders stays listed
  // until both have left.
  const auto entry = std::ranges::find(_visitors, &other.Object(), &Ref<GameObject>::Get);
  if (entry != _visitors.end()) _visitors.erase(entry);
}

bool ObstacleDetector::Stop() const {
  // Destroyed visitors linger as empty entries until Update erases them, so a list that is not
  // empty proves nothing by itself.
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
  // Compared by cell and only at entry: a bomb let through here stays uncounted while it remains
  // inside, even after the character has left its cell.
  const Vec3 owner = Object().GetInParents<CharacterControl>()->Position();
  return ExtUtils::FromVectorToInt(other.Position()) != ExtUtils::FromVectorToInt(owner);
}

Ref<ObstacleDetector> ObstacleDetectorManager::GetSensor(ViewDirection direction) const {
  return ByDirection(direction, top, down, right, left);
}

Ref<GameObject> RayCastObstacleDetector::GetObstacle() const {
  if (Direction == ViewDirection::None) return nullptr;
  const auto seen = Physics::RaycastFirst(Origin(), Along(), [this](Collider& collider) {
    GameObject& object = collider.Object();
    return &object != &Object() && !std::ranges::count(Exclude, &object, &Ref<GameObject>::Get) &&
           std::ranges::count(kInSight, object.Tag()) > 0;
  });
  return seen ? Ref<GameObject>(seen->collider->Object()) : nullptr;
}

// Most targets stand off most lines, and a look along a line is dearer than this test.
bool RayCastObstacleDetector::Sees(Ref<GameObject> target) const {
  if (!target || Direction == ViewDirection::None) return false;
  return Physics::Meets(*target, Origin(), Along()) && GetObstacle() == target;
}

}  // namespace ember
