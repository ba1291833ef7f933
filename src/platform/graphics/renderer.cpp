#include "platform/graphics/renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"

namespace ember {
namespace {

// SDL's software renderer overflows, and crashes, on a large triangle that it cannot simply copy.
constexpr float kLongestTurnedEdge = 512;
constexpr int kMostPieces = 64;

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void AddTriangles(const Quad& quad, bool wholePixels, std::vector<SDL_Vertex>& vertices) {
  const Vec2 across = quad.corners[1] - quad.corners[0];
  const Vec2 down = quad.corners[3] - quad.corners[0];
  const bool upright = across.x > 0 && across.y == 0 && down.y > 0 && down.x == 0;
  const auto piecesOf = [&](Vec2 edge) {
    return upright ? 1
                   : std::min(RoundToInt(glm::length(edge) / kLongestTurnedEdge) + 1, kMostPieces);
  };
  const Vec2i pieces{piecesOf(across), piecesOf(down)};
  for (int piece = 0; piece < pieces.x * pieces.y; ++piece) {
    for (const Vec2i corner : {Vec2i{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const Vec2 share = Vec2{Vec2i{piece % pieces.x, piece / pieces.x} + corner} / Vec2{pieces};
      Vec2 at = quad.corners[0] + across * share.x + down * share.y;
      if (upright && wholePixels) at = glm::round(at);
      const Vec2 uv = glm::mix(quad.uv.min, quad.uv.max, share);
      vertices.push_back(
          {{at.x, at.y}, {quad.color.r, quad.color.g, quad.color.b, quad.color.a}, {uv.x, uv.y}});
    }
  }
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target)
    : _target(target), _software(IsSoftware(target)), _atlas(target) {}

void Renderer::PaintVisuals() {
  _quads.clear();
  VisitVisuals([this](Visual& visual, const Placement& placement) {
    Painter painter(_atlas, _quads, placement);
    visual.Guarded([&] { visual.Draw(painter); });
  });
}

std::optional<int> Renderer::DrawFrame(Atlas::Clock::time_point artBy) {
  _atlas.BeginFrame(Use<Display>().size, artBy);
  PaintVisuals();
  // The first time round only noted what art is missing; now that it is at hand, all over again.
  switch (_atlas.RasteriseNoted(artBy)) {
    case Atlas::Survey::kComplete:
      break;
    case Atlas::Survey::kPaintAgain:
      PaintVisuals();
      break;
    case Atlas::Survey::kIncomplete:
      return std::nullopt;
  }
  // Depths that differ only by rounding count as equal.
  constexpr float kDepthSteps = 1e4f;
  for (Quad& quad : _quads) quad.depth = static_cast<float>(RoundToInt(quad.depth * kDepthSteps));
  std::ranges::stable_sort(_quads, [](const Quad& a, const Quad& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
  const Vec2i size = Use<Display>().size;
  const std::vector<std::vector<Box>> shown =
      _software ? std::vector<std::vector<Box>>{} : HideCovered(_quads, size);

  const Pixel clear =
      Pixel::From(Camera::Main() ? Camera::Main()->background : Camera::kDefaultBackground);
  SDL_RenderSetClipRect(&_target, nullptr);
  SDL_SetRenderDrawColor(&_target, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&_target);

  int calls = 0;
  for (const Batch& batch : MakeBatches(_quads, size, shown)) {
    DrawBatch(batch);
    calls += static_cast<int>(batch.pieces.size());
  }
  return calls;
}

void Renderer::DrawBatch(const Batch& batch) {
  _vertices.clear();
  // Software rounds a copy's place and size separately, which opens seams between neighbours.
  for (const Quad& quad : batch.quads) AddTriangles(quad, _software, _vertices);
  SDL_Texture* texture = batch.quads.front().texture;
  SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  for (const Box& piece : batch.pieces) {
    const SDL_Rect pixels{RoundToInt(piece.min.x), RoundToInt(piece.min.y),
                          RoundToInt(piece.Size().x), RoundToInt(piece.Size().y)};
    SDL_RenderSetClipRect(&_target, &pixels);
    SDL_RenderGeometry(&_target, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       nullptr, 0);
  }
}

}  // namespace ember
