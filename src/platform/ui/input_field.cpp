#include "platform/ui/input_field.h"

#include <utf8cpp/utf8.h>

#include "platform/core/time.h"
#include "platform/graphics/font.h"
#include "platform/graphics/painter.h"

namespace ember {
namespace {

std::u32string Letters(const std::string& text) {
  return utf8::utf8to32(utf8::replace_invalid(text));
}

}  // namespace

void InputField::SetValue(std::string text) {
  _value = std::move(text);
  if (label) label->SetValue(_value);
}

// The caret: it stands where a further letter would.
void InputField::Draw(Painter& painter) {
  constexpr float kBlinkPeriod = 1;
  if (!_editing || !label || std::fmod(Time::RealNow(), kBlinkPeriod) > kBlinkPeriod / 2) return;
  const Ref<Rect> rect = Get<Rect>();
  const Box pixels = label->Get<Rect>()->ScreenBounds();
  const Box box{rect->FromScreen(pixels.min), rect->FromScreen(pixels.max)};
  TextLayout layout = LayOutText(_value + "|", box, label->style);
  layout.letters = {layout.letters.back()};
  layout.letters[0].pen.x += Font::Advance(U'|') * layout.size * label->style.align.x;
  DrawText(painter, layout, label->style);
}

void InputField::Click() {
  _editing = true;
  Button::Click();
}

void InputField::Update() {
  Button::Update();
  for (const InputEvent& event : Use<Input>().Events()) {
    if (_editing) Handle(event);
  }
  if (_editing) Use<Input>().typing = true;
}

void InputField::OnDisable() {
  Button::OnDisable();
  EndEditing();
}

void InputField::Handle(const InputEvent& event) {
  std::u32string letters = Letters(_value);
  if (const auto* typed = std::get_if<TextEvent>(&event)) {
    for (const char32_t letter : Letters(typed->text)) {
      if (letters.size() < maxLetters && letter >= U' ' && Font::Has(letter)) letters += letter;
    }
  } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
    if (key->key == Key::Backspace && !letters.empty()) letters.pop_back();
    if (key->key == Key::Enter || key->key == Key::Escape) EndEditing();
  } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    const bool outside = !Get<Rect>()->ScreenBounds().Contains(pointer->position);
    if (pointer->phase == PointerEvent::Phase::Down && outside) EndEditing();
  }
  if (_editing) SetValue(utf8::utf32to8(letters));
}

void InputField::EndEditing() {
  if (!std::exchange(_editing, false)) return;
  Use<Input>().typing = false;
  EditEnded.Raise(_value);
}

}  // namespace ember
