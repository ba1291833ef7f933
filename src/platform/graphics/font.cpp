/*
 * Measures and rasterises letters through two handles on one font file, kept in a static that the
 * first call builds and later calls share. Advances and kernings are measured at one fixed size
 * and cached as shares of it, so a caller multiplies them by its own font size. Rasterising
 * changes the size and outline of the other handle, which leaves the measurements untouched.
 */
#include "platform/graphics/font.h"

#include <SDL_ttf.h>

#include <map>

#include "platform/graphics/sdl.h"
#include "platform/storage/assets.h"

namespace ember::Font {
namespace {

// Measuring at one large size keeps line breaks the same in every window.
constexpr int kMeasuringSize = 512;

// The font file, opened once to measure and once to draw.
class Faces {
 public:
  Faces() {
    TTF_Init();
    measuring = Open();
    drawing = Open();
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() {
    // Members outlive the destructor's body, so both faces are closed by hand while the library is
    // still up.
    measuring.reset();
    drawing.reset();
    TTF_Quit();
  }

  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
  Face measuring{nullptr, TTF_CloseFont};
  Face drawing{nullptr, TTF_CloseFont};
  std::map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;

 private:
  static Face Open() {
    const auto path = Assets::Folder() / "fonts/main.ttf";
    Face face(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    // A throw here leaves the shared static unbuilt, so the next call tries to open the font
    // again.
    if (!face) throw std::runtime_error("The font cannot be read: " + path.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
  }
};

Faces& Shared() {
  static Faces faces;
  return faces;
}

}  // namespace

void Load() { Shared(); }

bool Has(char32_t letter) { return TTF_GlyphIsProvided32(Shared().measuring.get(), letter) != 0; }

float Advance(char32_t letter) {
  const auto [entry, isNew] = Shared().advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(Shared().measuring.get(), letter, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // An advance of 256 pixels at size 512 is stored as 0.5, which makes 10 units at font size 20.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Kerning(char32_t before, char32_t letter) {
  const auto [entry, isNew] = Shared().kernings.try_emplace({before, letter});
  if (isNew) {
    const int kerning = TTF_GetFontKerningSizeGlyphs32(Shared().measuring.get(), before, letter);
    entry->second = static_cast<float>(kerning) / kMeasuringSize;
  }
  return entry->second;
}

Glyph Rasterise(char32_t letter, int pixelSize, int outlinePixels) {
  TTF_Font* face = Shared().drawing.get();
  // The face keeps the outline of the last letter drawn, so it is cleared before the plain letter
  // is measured.
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, pixelSize);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
  // The picture grows to hold whatever reaches left of the pen or above the ascent.
  const Vec2i corner{std::min(left, 0), -std::max(top, TTF_FontAscent(face))};
  TTF_SetFontOutline(face, outlinePixels);
  // The outline also grows the picture to the left and above: a corner at (-2, -40) with 3 outline
  // pixels moves to (-5, -43).
  return {ToPicture(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255})),
          Vec2{corner - outlinePixels}};
}

}  // namespace ember::Font
