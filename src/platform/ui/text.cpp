#include "platform/ui/text.h"

#include <tuple>
#include <utility>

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

const TextLayout& Text::Layout() {
  std::tuple wanted{Value(), Get<Rect>()->Bounds(), style};
  if (wanted != _laidOutFor) {
    _layout = std::apply(LayOutText, wanted);
    _laidOutFor = std::move(wanted);
  }
  return _layout;
}

}  // namespace ember
