#pragma once

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace ember {

// Everything is drawn in art units, with y down: 128 of them make a cell of the field.
inline constexpr float kArtPerWorldUnit = 128 / 0.98f;

inline Vec2 WorldToArt(Vec2 world) { return Vec2{world.x, -world.y} * kArtPerWorldUnit; }
inline Vec2 ArtToWorld(Vec2 art) { return Vec2{art.x, -art.y} / kArtPerWorldUnit; }

// The size that screens are laid out on. A window of another shape only ever adds room.
inline constexpr Vec2 kLayoutSize{1280, 720};

// The surface that the game is shown on, real or not. Its pixels count from the top left.
class Display final : public System {
 public:
  explicit Display(Vec2i pixels) : size(pixels) {}

  float PixelsPerLayoutUnit() const {
    const Vec2 ratio = Vec2{size} / kLayoutSize;
    return std::min(ratio.x, ratio.y);
  }
  Vec2 LayoutSize() const { return Vec2{size} / PixelsPerLayoutUnit(); }

  Vec2i size;
  bool keepAwake = false;
  // Frames that reached the screen, for those who watch how the game keeps up.
  int framesShown = 0;
};

}  // namespace ember
