/*
 * Opens and closes a list of choice buttons and keeps the chosen index, which the marks and the
 * caption follow. A tapped choice closes the list before it sets the value, so listeners of
 * `Changed` run after the closing.
 */
#include "platform/ui/dropdown.h"

#include <utility>

namespace ember {

void Dropdown::SetValue(int value) {
  if (value == _value || value < 0 || value >= std::ssize(choices)) return;
  _value = value;
  ShowValue();
  Changed.Raise(value);
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
}

void Dropdown::OnCreate() {
  int index = 0;
  for (const Ref<Button>& choice : choices) {
    // Each handler keeps its own index, 0 for the first choice and 1 for the next.
    choice->Clicked.Subscribe(*this, [this, value = index++] {
      Close();
      SetValue(value);
    });
  }
  if (dismiss) dismiss->Clicked.Subscribe(*this, [this] { Close(); });
  ShowValue();
  Close();
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::Click() {
  list->SetActive(!IsOpen());
  Button::Click();
}

void Dropdown::ShowValue() {
  for (size_t i = 0; i < choices.size(); ++i) {
    const Ref<GameObject> mark = choices[i] ? choices[i]->Object().Find("chosen") : nullptr;
    if (mark) mark->SetActive(std::cmp_equal(i, _value));
  }
  if (!caption || choices.empty()) return;
  caption->SetValue(choices[static_cast<size_t>(_value)]->Object().GetInChildren<Text>()->Value());
}

}  // namespace ember
