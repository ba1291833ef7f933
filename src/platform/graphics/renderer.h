#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/atlas.h"
#include "platform/graphics/batches.h"

namespace ember {

// Draws the world and the screens with an SDL renderer, in as few calls as their order allows.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& target);

  // Returns the number of draw calls, or nothing if the frame's art was not all at hand by
  // `artBy`: then nothing is drawn, and the rest comes in a later frame.
  std::optional<int> DrawFrame(Atlas::Clock::time_point artBy = Atlas::Clock::time_point::max());
  const Atlas& Art() const { return _atlas; }

 private:
  void PaintVisuals();
  void DrawBatch(const Batch& batch);

  SDL_Renderer& _target;
  // Software draws no filtered copies, and it rounds what it clips; so it is left to itself.
  const bool _software;
  Atlas _atlas;
  std::vector<Quad> _quads;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace ember
