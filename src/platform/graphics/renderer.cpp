#include "platform/graphics/renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"

namespace ember {

int Renderer::DrawFrame() {
  _atlas.BeginFrame(Use<Display>().size);
  _quads.clear();
  VisitVisuals([this](Visual& visual, const Placement& placement) {
    Painter painter(_atlas, _quads, placement);
    visual.Guarded([&] { visual.Draw(painter); });
  });
  // Depths that differ only by rounding count as equal.
  constexpr float kDepthSteps = 1e4f;
  for (Quad& quad : _quads) quad.depth = static_cast<float>(RoundToInt(quad.depth * kDepthSteps));
  std::ranges::stable_sort(_quads, [](const Quad& a, const Quad& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });

  const Pixel clear =
      Pixel::From(Camera::Main() ? Camera::Main()->background : Camera::kDefaultBackground);
  SDL_RenderSetClipRect(&_target, nullptr);
  SDL_SetRenderDrawColor(&_target, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&_target);

  int calls = 0;
  for (auto first = _quads.begin(); first != _quads.end(); ++calls) {
    const auto last = std::find_if(first, _quads.end(), [&](const Quad& quad) {
      return quad.texture != first->texture || quad.clip != first->clip;
    });
    DrawBatch({first, last});
    first = last;
  }
  return calls;
}

void Renderer::DrawBatch(std::span<const Quad> quads) {
  _vertices.clear();
  for (const Quad& quad : quads) {
    const Box& uv = quad.uv;
    const std::array uvs{uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}};
    for (const size_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
      _vertices.push_back({{quad.corners[i].x, quad.corners[i].y},
                           {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                           {uvs[i].x, uvs[i].y}});
    }
  }
  const Box& clip = quads.front().clip;
  const SDL_Rect pixels{RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.Size().x),
                        RoundToInt(clip.Size().y)};
  SDL_RenderSetClipRect(&_target, &pixels);
  SDL_RenderGeometry(&_target, quads.front().texture, _vertices.data(),
                     static_cast<int>(_vertices.size()), nullptr, 0);
}

}  // namespace ember
