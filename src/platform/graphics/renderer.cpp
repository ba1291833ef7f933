#include "platform/graphics/renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"

namespace ember {
namespace {

// SDL's software renderer overflows, and crashes, on a large triangle that it cannot simply copy.
constexpr float kLongestTurnedEdge = 512;
constexpr int kMostPieces = 64;

// It also rounds a copy's place and size separately, which opens seams between neighbours.
bool NeedsWholePixels(SDL_Renderer& renderer) {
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
  const bool wholePixels = NeedsWholePixels(_target);
  for (const Quad& quad : quads) AddTriangles(quad, wholePixels, _vertices);
  const Box& clip = quads.front().clip;
  const SDL_Rect pixels{RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.Size().x),
                        RoundToInt(clip.Size().y)};
  SDL_RenderSetClipRect(&_target, &pixels);
  SDL_RenderGeometry(&_target, quads.front().texture, _vertices.data(),
                     static_cast<int>(_vertices.size()), nullptr, 0);
}

}  // namespace ember
