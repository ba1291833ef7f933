#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ember {

// A button that shows one of several choices and opens a list of them all.
class Dropdown final : public Button {
 public:
  int Value() const { return _value; }
  // Raises `Changed` if that is a change. A number that names no choice is ignored.
  void SetValue(int value);

  bool IsOpen() const { return list && list->ActiveSelf(); }
  void Close();

  Signal<int> Changed;
  Ref<Text> caption;
  Ref<GameObject> list;  // Active while it is open; give it a `BringToFront`.
  // In the list, each with a `Text` below it, and a child "chosen" that shows on the current one.
  std::vector<Ref<Button>> choices;
  Ref<Button> dismiss;  // Behind the choices, over the whole screen.

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Click() override;
  void ShowValue();

  int _value = 0;
};

}  // namespace ember
