/*
 * Walks a captive towards an end point in physics steps, as long as the player is close and the
 * probe ahead reports nothing. `CanMove` and `Move` set the direction and the end point;
 * `FixedUpdate` then does the walking, and raises `FinishReached` once for a move that gets there.
 * `CanMove` refuses until `CanStartMovement` is set, which the breaking of the cage does.
 */
#include "enemies_ai/captives/captive_movement.h"

#include "game_state/grid/grid.h"
#include "game_state/tags.h"

namespace ember {
namespace {

constexpr float kEscortCells = 3;

}  // namespace

bool CaptiveObstacleDetector::Filter(Collider& other) {
  return other.Object().HasTag(Tags::BOMB) || other.Object().HasTag(Tags::DANGER_BLOCK) ||
         ObstacleDetector::Filter(other);
}

bool MovementController::CanMove(ViewDirection direction, float /*distance*/) {
  if (!CanStartMovement) return false;
  _direction = direction;
  return !_obstacleDetectorManager->GetObstacle(direction);
}

void MovementController::Move(ViewDirection direction, float distance) {
  SetIsMoving(true);
  _underWay = true;
  _direction = direction;
  _endPoint = CalcEndPosition(direction, distance);
}

Vec3 MovementController::CalcEndPosition(ViewDirection direction, float distance) const {
  if (direction == ViewDirection::None) return Vec3{0};
  return Position() + ExtUtils::DirToVector(direction) * distance;
}

void MovementController::SetIsMoving(bool moving) {
  if (std::exchange(_isMoving, moving) != moving) MovementStarted.Raise();
}

void MovementController::Start() {
  Bars->Destroyed.Subscribe(*this, [this] { CanStartMovement = true; });
  // `_endPoint` begins at the world origin; without this the captive would head there before its
  // first move.
  Stop();
}

void MovementController::FixedUpdate() {
  allowMove = IsEscorted();
  debugLastDistance = Distance2D(_endPoint, Position());
  if (debugLastDistance < endPointMinDistance) {
    SetIsMoving(false);
    // A captive at its end point comes here on every step, so the exchange lets only the first one
    // after a `Move` raise the signal.
    if (std::exchange(_underWay, false)) FinishReached.Raise();
    return;
  }
  SetIsMoving(allowMove && !_obstacleDetectorManager->GetObstacle(_direction));
  if (!_isMoving) return;
  const Vec2 next = MoveTowards(Vec2{Position()}, Vec2{_endPoint}, velocity * Time::Delta());
  SetPosition({next, ExtUtils::GetObjectZ(next.y)});
}

bool MovementController::IsEscorted() const {
  const Ref<GameObject> player = FindWithTag(Tags::CHARACTER);
  return player && glm::distance(player->Position(), Position()) < kEscortCells * Consts::Step;
}

}  // namespace ember
