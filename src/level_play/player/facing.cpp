/*
 * Turns a character by swapping views and tells listeners about it. A look goes through Show,
 * which hides the four views, activates the wanted one and then records the direction, raising the
 * signal that BindRotation passes on to a second controller.
 */
#include "level_play/player/facing.h"

#include "game_state/ext_utils.h"

namespace ember {

void BaseRotationController::SetCurrentDirection(ViewDirection direction) {
  // Listeners that read CurrentDirection during the signal still get the old value.
  DirectionChanged.Raise(_currentDirection, direction);
  _currentDirection = direction;
}

void BaseRotationController::LookAt(ViewDirection direction) {
  if (direction == ViewDirection::Up) LookUp();
  if (direction == ViewDirection::Down) LookDown();
  if (direction == ViewDirection::Right) LookRight();
  if (direction == ViewDirection::Left) LookLeft();
}

void RotationController::Hide() {
  for (const Ref<GameObject>& view : {left, right, front, back}) ExtUtils::Disable(view);
}

void RotationController::Show(Ref<GameObject> view, ViewDirection direction) {
  if (!view || CurrentDirection() == direction) return;
  Hide();
  view->SetActive(true);
  SetCurrentDirection(direction);
}

void MirroredRotationController::LookRight() {
  Mirror(1);
  RotationController::LookRight();
}

void MirroredRotationController::LookLeft() {
  Mirror(-1);
  RotationController::LookLeft();
}

// The side view is chosen here rather than at the start, since a bot gets its views later.
void MirroredRotationController::Mirror(float scale) {
  // With just a left view, both fields end up pointing at it; Show still tells the sides apart by
  // direction.
  left = right = right ? right : left;
  if (right) right->SetLocalScale({scale, right->LocalScale().y});
}

void BindRotation::OnCreate() {
  source->DirectionChanged.Subscribe(
      *this, [this](ViewDirection, ViewDirection direction) { dest->LookAt(direction); });
}

}  // namespace ember
