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

// Behind a selected text, a highlight; otherwise the caret, where a further letter would stand.
void InputField::Draw(Painter& painter) {
  constexpr float kBlinkPeriod = 1;
  if (!_editing || !label) return;
  const Ref<Rect> rect = Get<Rect>();
  const Box pixels = label->Get<Rect>()->ScreenBounds();
  const Box box{rect->FromScreen(pixels.min), rect->FromScreen(pixels.max)};
  if (_selected) return DrawSelection(painter, LayOutText(_value, box, label->style));
  if (std::fmod(Time::RealNow(), kBlinkPeriod) > kBlinkPeriod / 2) return;
  TextLayout layout = LayOutText(_value + "|", box, label->style);
  layout.letters = {layout.letters.back()};
  layout.letters[0].pen.x += Font::Advance(U'|') * layout.size * label->style.align.x;
  DrawText(painter, layout, label->style);
}

void InputField::DrawSelection(Painter& painter, const TextLayout& layout) {
  constexpr Color kHighlight = Color::Hex(0x7cc4ff, 0.55f);
  if (layout.letters.empty()) return;
  const auto& [first, last] = std::pair{layout.letters.front(), layout.letters.back()};
  const float pad = 0.08f * layout.size;
  const float top = first.pen.y - (0.5f + Font::kBaseline) * layout.size;
  painter.Fill({{first.pen.x - pad, top},
                {last.pen.x + Font::Advance(last.code) * layout.size + pad,
                 top + Font::kLineHeight * layout.size}},
               kHighlight);
}

// A tap selects the whole text, so that a name can be typed over the one offered.
void InputField::Click() {
  _selected = !_editing && !_value.empty();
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
  const auto* key = std::get_if<KeyEvent>(&event);
  const auto* pointer = std::get_if<PointerEvent>(&event);
  // A letter replaces the selection and Backspace clears it. Other keys pass it by, since letter
  // keys steer too, and so do presses, since the one that made it may come after it in a frame.
  const bool typing =
      std::holds_alternative<TextEvent>(event) || (key && key->down && key->key == Key::Backspace);
  const bool replacing = typing && std::exchange(_selected, false);
  if (const auto* typed = std::get_if<TextEvent>(&event)) {
    if (replacing) letters.clear();
    for (const char32_t letter : Letters(typed->text)) {
      if (letters.size() < maxLetters && letter >= U' ' && Font::Has(letter)) letters += letter;
    }
  } else if (key && key->down) {
    if (key->key == Key::Backspace && replacing) letters.clear();
    if (key->key == Key::Backspace && !letters.empty()) letters.pop_back();
    if (key->key == Key::Enter || key->key == Key::Escape) EndEditing();
  } else if (pointer) {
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
