#pragma once

#include <span>
#include <vector>

#include "platform/graphics/painter.h"

namespace ember {

// A run of sorted quads that goes to the renderer in one draw call for each of its pieces.
struct Batch {
  std::span<const Quad> quads;
  bool opaque;              // Drawn without blending, which is the same for them and cheaper.
  std::vector<Box> pieces;  // In pixels, side by side: where they can be seen.
};

// The pixels that a clip lets through.
Box ClipInPixels(const Box& clip);

// Leaves out what opaque quads drawn later cover, for each order of drawing that covers much of
// the display: quads wholly covered are dropped, and the rest are marked with where they can
// still be seen. `quads` are in drawing order. Returns those places.
std::vector<std::vector<Box>> HideCovered(std::vector<Quad>& quads, Vec2i displaySize);

// Runs that share a texture, a clip and where they can be seen. A run of opaque quads goes apart
// when it covers enough to be worth a draw call of its own.
std::vector<Batch> MakeBatches(std::span<const Quad> quads, Vec2i displaySize,
                               std::span<const std::vector<Box>> shown);

}  // namespace ember
