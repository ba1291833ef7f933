#pragma once

#include "game_state/grid/grid.h"
#include "platform/core/core.h"

namespace ember {

// Which way a character faces.
class BaseRotationController : public Component {
 public:
  ViewDirection CurrentDirection() const { return _currentDirection; }
  // Raises `DirectionChanged` first, even for the same direction.
  void SetCurrentDirection(ViewDirection direction);

  virtual void LookRight() = 0;
  virtual void LookLeft() = 0;
  virtual void LookDown() = 0;
  virtual void LookUp() = 0;
  // Anything but the four directions does nothing.
  void LookAt(ViewDirection direction);
  // Raises nothing.
  void ResetLook() { _currentDirection = defaultDirection; }

  Signal<ViewDirection, ViewDirection> DirectionChanged;  // The old and the new.
  ViewDirection defaultDirection = ViewDirection::None;

 protected:
  void Start() override { ResetLook(); }

 private:
  ViewDirection _currentDirection = ViewDirection::None;
};

// Faces by showing one of four views. It ignores a look towards a side that has none.
class RotationController : public BaseRotationController {
 public:
  void LookRight() override { Show(right, ViewDirection::Right); }
  void LookLeft() override { Show(left, ViewDirection::Left); }
  void LookDown() override { Show(front, ViewDirection::Down); }
  void LookUp() override { Show(back, ViewDirection::Up); }
  virtual void Hide();

  Ref<GameObject> left;
  Ref<GameObject> right;
  Ref<GameObject> front;
  Ref<GameObject> back;

 private:
  void Show(Ref<GameObject> view, ViewDirection direction);
};

// Has one side view, drawn facing right and mirrored for the left.
class MirroredRotationController final : public RotationController {
 public:
  void LookRight() override;
  void LookLeft() override;

 private:
  void Mirror(float scale);
};

// Faces by turning its whole object; `CurrentDirection` never changes.
class AngleRotationController final : public BaseRotationController {
 public:
  void LookRight() override { Object().SetRotation(0); }
  void LookUp() override { Object().SetRotation(90); }
  void LookLeft() override { Object().SetRotation(180); }
  void LookDown() override { Object().SetRotation(270); }
};

// Makes one facing follow another.
class BindRotation final : public Component {
 public:
  Ref<BaseRotationController> source;
  Ref<BaseRotationController> dest;

 private:
  void OnCreate() override;
};

// Names the sensors on the four sides of a facing; they stay as they are when it turns.
class RotationSensors final : public Component {
 public:
  Ref<RotationController> controller;
  Ref<GameObject> left;
  Ref<GameObject> right;
  Ref<GameObject> up;
  Ref<GameObject> down;
};

}  // namespace ember
