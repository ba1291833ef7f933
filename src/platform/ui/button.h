#pragma once

#include <string>

#include "platform/core/signal.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/pointers.h"

namespace ember {

// Something to tap. It sinks while it is pressed, and its own `Image` turns grey while it is not
// interactable.
class Button : public PointerHandler {
 public:
  void Confine(Placement& placement) override;

  Signal<> Clicked;
  bool interactable = true;
  bool firesOnPress = false;  // Rather than when the finger lifts.
  std::string shortcut;       // A virtual button that clicks it too, unless it is covered.
  Sprite pressedSprite;       // Shown by its `Image` while it is pressed, if set.

 protected:
  virtual void Click() { Clicked.Raise(); }

  void Update() override;
  void OnDisable() override;

 private:
  void OnPointerDown(Vec2 position) override;
  void OnPointerUp() override;
  void OnClick() override;
  void ShowPressed(bool pressed);

  int _fingers = 0;
  bool _pressed = false;
  bool _greyed = false;
  Sprite _releasedSprite;
};

// A button that is on or off.
class Toggle final : public Button {
 public:
  bool IsOn() const { return _on; }
  // Raises `Changed` if that is a change.
  void SetOn(bool on);

  Signal<bool> Changed;
  Ref<GameObject> onMark;  // Active only while it is on; the other only while it is off.
  Ref<GameObject> offMark;
  // Switched off when this one is switched on. With any, a tap cannot switch this one off.
  std::vector<Ref<Toggle>> rivals;

 private:
  void OnCreate() override { ShowMarks(); }
  void Click() override;
  void ShowMarks();

  bool _on = false;
};

}  // namespace ember
