#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/atlas.h"
#include "platform/graphics/painter.h"

namespace ember {

// Draws the world and the screens with an SDL renderer, in as few calls as their order allows.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& target) : _target(target), _atlas(target) {}

  // Returns the number of draw calls, or nothing if the frame's art was not all at hand by
  // `artBy`: then nothing is drawn, and the rest comes in a later frame.
  std::optional<int> DrawFrame(Atlas::Clock::time_point artBy = Atlas::Clock::time_point::max());

 private:
  void PaintVisuals();
  void DrawBatch(std::span<const Quad> quads);

  SDL_Renderer& _target;
  Atlas _atlas;
  std::vector<Quad> _quads;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace ember
