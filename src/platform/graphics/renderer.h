#pragma once

#include <span>
#include <vector>

#include "platform/graphics/atlas.h"
#include "platform/graphics/painter.h"

namespace ember {

// Draws the world and the screens with an SDL renderer, in as few calls as their order allows.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& target) : _target(target), _atlas(target) {}

  // Returns the number of draw calls.
  int DrawFrame();

 private:
  void PaintVisuals();
  void DrawBatch(std::span<const Quad> quads);

  SDL_Renderer& _target;
  Atlas _atlas;
  std::vector<Quad> _quads;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace ember
