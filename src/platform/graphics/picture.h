#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ember {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(const Color& color);
  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first: a video frame, a screenshot, a rasterised drawing.
struct Picture {
  Picture() = default;
  explicit Picture(Vec2i size) : size(size), pixels(Index(0, size.y)) {}  // Every row.

  Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }
  // Counted in size_t, where a large picture's int product would overflow.
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
  }

  // Reads the bytes of a PNG or JPEG file, but none that declares more than `largest` pixels across
  // or down: those are refused before a pixel is decoded.
  static std::optional<Picture> Decode(std::string_view bytes, Vec2i largest);
  // The size that a PNG or JPEG file declares in its header, if it is one.
  static std::optional<Vec2i> DeclaredSize(std::string_view bytes);
  // Empty if the document cannot be drawn.
  static Picture FromSvg(std::string_view svg, int width);

  [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

  Vec2i size{0};
  std::vector<Pixel> pixels;
};

}  // namespace ember
