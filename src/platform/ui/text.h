#pragma once

#include <string>

#include "platform/ui/rect.h"
#include "platform/ui/text_layout.h"

namespace ember {

// Shows a text in its object's `Rect`, wrapped and shrunk to fit.
class Text final : public Visual {
 public:
  explicit Text(const TextStyle& style = {}) : style(style) {}

  // What is shown now.
  std::string Value() const;
  void SetValue(std::string text);
  void SetNumber(int number) { SetValue(std::to_string(number)); }
  // Shows that entry of the string tables, in whichever language is current.
  void SetKey(std::string key);
  const std::string& Key() const { return _key; }

  // Whether the text is too long for its rectangle even at the smallest size.
  bool Overflows() { return Layout().overflows; }
  // Where its letters stand on the screen, from the tops of the capitals to the baseline; empty
  // when it shows none. What a player reads, which a long rectangle may hold with room to spare.
  Box InkBounds();

  void Draw(Painter& painter) override { DrawText(painter, Layout(), style); }

  TextStyle style;

 private:
  const TextLayout& Layout();

  std::string _value;
  std::string _key;
  TextLayout _layout;
  std::tuple<std::string, Box, TextStyle> _laidOutFor;
};

}  // namespace ember
