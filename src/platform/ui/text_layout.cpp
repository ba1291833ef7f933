/*
 * Sets UTF-8 text into a box and draws the result. LayOutText shrinks the font until the broken
 * lines fit, evens out their widths, then gives each visible letter a pen position on its
 * baseline. Line widths and room are measured in font sizes, so they are multiplied by the size
 * only when pens are placed. DrawText paints the finished letters in layers.
 */
#include "platform/ui/text_layout.h"

#include <utf8cpp/utf8.h>

#include "platform/graphics/font.h"
#include "platform/graphics/painter.h"

namespace ember {
namespace {

using Line = std::u32string_view;

// The last letter of a line has no kerning, since the next line's first letter is no neighbour.
float Step(Line line, size_t i) {
  return Font::Advance(line[i]) + (i + 1 < line.size() ? Font::Kerning(line[i], line[i + 1]) : 0);
}

float Width(Line line) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) width += Step(line, i);
  return width;
}

// Breaks at line feeds, and at spaces where a line would grow beyond `room` font sizes.
std::vector<Line> BreakLines(Line text, float room) {
  std::vector<Line> lines;
  size_t start = 0;
  size_t lastSpace = Line::npos;
  // The extra round at text.size() closes the last line, so even an empty text gives one line.
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool endsLine = i == text.size() || text[i] == U'\n';
    if (!endsLine && text[i] != U' ') continue;
    // With every character 1 wide and room for 5, "aa bb cc" is found too wide at its end and
    // breaks at the second space, which is dropped: "aa bb", "cc". A single word wider than the
    // room stays whole.
    if (lastSpace != Line::npos && Width(text.substr(start, i - start)) > room) {
      lines.push_back(text.substr(start, lastSpace - start));
      start = lastSpace + 1;
    }
    lastSpace = endsLine ? Line::npos : i;
    if (endsLine) {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

// The narrowest room in which the text still takes no more lines, so that a last line is not left
// holding a word or two while the others run full.
float BalancedRoom(Line text, float room) {
  constexpr int kSteps = 12;
  const size_t count = BreakLines(text, room).size();
  float low = 0;
  for (int step = 0; step < kSteps; ++step) {
    // Halving keeps `room` at a width that needs no more than `count` lines, while `low` is too
    // narrow or 0. That is why `room` is the one returned.
    const float middle = (low + room) / 2;
    (BreakLines(text, middle).size() > count ? low : room) = middle;
  }
  return room;
}

// Without the gap below the last line.
float Height(const std::vector<Line>& lines) {
  return static_cast<float>(lines.size() - 1) * Font::kLineHeight + 1;
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
  return Height(lines) <= room.y &&
         std::ranges::all_of(lines, [&](Line line) { return Width(line) <= room.x; });
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const Box& box, const TextStyle& style) {
  constexpr float kShrink = 0.94f;
  const std::u32string text = utf8::utf8to32(utf8::replace_invalid(std::string(utf8)));
  if (text.empty()) return {};

  TextLayout layout{.size = style.size};
  std::vector<Line> lines;
  for (;; layout.size *= kShrink) {
    const Vec2 room = box.Size() / layout.size;
    lines = BreakLines(text, style.wrap ? room.x : std::numeric_limits<float>::infinity());
    layout.overflows = !Fits(lines, room);
    // Stops before a step would reach the smallest size. From 32 with a smallest share of 0.6 the
    // limit is 19.2, so the last size tried is about 19.5, as the next would be 18.3.
    if (!layout.overflows || layout.size * kShrink <= style.size * style.smallest) break;
  }
  if (style.wrap && lines.size() > 1)
    lines = BreakLines(text, BalancedRoom(text, box.Size().x / layout.size));

  const float top = box.min.y + (box.Size().y - Height(lines) * layout.size) * style.align.y;
  Vec2 pen{0, top + (0.5f + Font::kBaseline) * layout.size};
  for (const Line line : lines) {
    pen.x = box.min.x + (box.Size().x - Width(line) * layout.size) * style.align.x;
    for (size_t i = 0; i < line.size(); ++i) {
      // Spaces are left out of the letters but still move the pen.
      if (line[i] != U' ') layout.letters.push_back({line[i], pen});
      pen.x += Step(line, i) * layout.size;
    }
    pen.y += Font::kLineHeight * layout.size;
  }
  return layout;
}

void DrawText(Painter& painter, const TextLayout& layout, const TextStyle& style) {
  // The typeface's boldest cut is still slim beside our drawings.
  constexpr float kFattening = 0.022f;
  const auto pass = [&](float drop, float outline, const Color& color) {
    for (const auto& [code, pen] : layout.letters) {
      painter.DrawLetter(code, pen + Vec2{0, drop * layout.size}, layout.size,
                         outline * layout.size, color);
    }
  };
  if (style.outline > 0) {
    const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
    // Each pass covers all letters before the next begins, so no outline lies over a neighbour's
    // face. The lowered outline goes first to stay underneath, and both outlines fade with the
    // text's own alpha.
    if (style.shadow > 0) pass(style.shadow, style.outline, color);
    pass(0, style.outline, color);
  }
  pass(0, kFattening, style.color);
  pass(0, 0, style.color);
}

}  // namespace ember
