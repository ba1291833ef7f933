#pragma once

#include "platform/graphics/picture.h"

// The game's one typeface. Lengths are shares of the font size.
namespace ember::Font {

inline constexpr float kLineHeight = 1.2f;
// From the middle of a line down to its baseline; it puts capitals and digits in the middle.
inline constexpr float kBaseline = 0.38f;

// Reads the typeface now rather than at the first text; throws, naming the file, where it cannot.
void Load();

bool Has(char32_t letter);
float Advance(char32_t letter);
float Kerning(char32_t before, char32_t letter);

// A letter in white, and where its top left pixel lies from the pen on the baseline.
struct Glyph {
  Picture picture;
  Vec2 corner{0};
};

Glyph Rasterise(char32_t letter, int pixelSize, int outlinePixels);

}  // namespace ember::Font
