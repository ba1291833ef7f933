#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ember {

// One line to type into. A tap begins the editing; Enter, Escape or a press elsewhere ends it.
class InputField final : public Button {
 public:
  const std::string& Value() const { return _value; }
  void SetValue(std::string text);

  void Draw(Painter& painter) override;

  Signal<const std::string&> EditEnded;
  Ref<Text> label;  // On a child.
  size_t maxLetters = 14;

 private:
  void Click() override;
  void Update() override;
  void OnDisable() override;
  void OnQuit() override { EndEditing(); }
  void Handle(const InputEvent& event);
  void DrawSelection(Painter& painter, const TextLayout& layout);
  void EndEditing();

  std::string _value;
  bool _editing = false;
  bool _selected = false;  // Until the next key, letter or press.
};

}  // namespace ember
