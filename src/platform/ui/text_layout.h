#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ember {

class Painter;

struct TextStyle {
  float size = 32;
  Color color;
  float outline = 0.11f;  // A share of the size, as are the next two.
  float shadow = 0.06f;   // How far the outline is repeated downwards.
  float smallest = 0.6f;  // How far the text may shrink to fit.
  Color outlineColor = Color::Hex(0x2b1d33);
  Vec2 align{0.5f, 0.5f};  // An `Anchor`.
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

// A text set into a box: its letters and where their pens stand.
struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 pen;
  };

  std::vector<Letter> letters;
  float size = 0;
  bool overflows = false;
};

TextLayout LayOutText(std::string_view utf8, const Box& box, const TextStyle& style);
void DrawText(Painter& painter, const TextLayout& layout, const TextStyle& style);

}  // namespace ember
