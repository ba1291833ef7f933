/*
 * Holds either a literal text or a string table key, each setter clearing the other, and lays the
 * result out only when needed.
 */
#include "platform/ui/text.h"

#include <limits>
#include <tuple>
#include <utility>

#include "platform/graphics/font.h"
#include "platform/storage/localisation.h"

namespace ember {

std::string Text::Value() const { return _key.empty() ? _value : std::string(Localise(_key)); }

void Text::SetValue(std::string text) {
  _value = std::move(text);
  _key.clear();
}

void Text::SetKey(std::string key) {
  _key = std::move(key);
  _value.clear();
}

Box Text::InkBounds() {
  // Capitals stand as high above the baseline as twice its depth below the middle of the line.
  constexpr float kCapitals = 2 * Font::kBaseline;
  const TextLayout& layout = Layout();
  if (layout.letters.empty()) return {};
  // The box starts inside out, so the first letter sets both corners.
  Box ink{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const auto& [code, pen] : layout.letters) {
    ink.min = glm::min(ink.min, pen - Vec2{0, kCapitals * layout.size});
    ink.max = glm::max(ink.max, pen + Vec2{Font::Advance(code) * layout.size, 0});
  }
  return PlacementOf(Object()).toScreen.Bounds(ink);
}

const TextLayout& Text::Layout() {
  std::tuple wanted{Value(), Get<Rect>()->Bounds(), style};
  // Text, bounds and style are compared at each call, so a changed language, rectangle or style
  // needs no notice. At first the stored text is empty, which matches the empty default layout.
  if (wanted != _laidOutFor) {
    _layout = std::apply(LayOutText, wanted);
    _laidOutFor = std::move(wanted);
  }
  return _layout;
}

}  // namespace ember
