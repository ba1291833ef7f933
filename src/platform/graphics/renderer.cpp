#include "platform/graphics/renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"

namespace ember {
namespace {

// Turned quads go in pieces with edges about this long at most.
constexpr float kLongestTurnedEdge = 512;
constexpr int kMostPieces = 64;
// SDL's software renderer draws what is not a plain copy as triangles, and its sums overflow 32
// bits once twice a triangle's area in pixels times its largest texel coordinate passes 2^29: it
// then samples outside the texture, and crashes. Half of that leaves room for its rounding.
constexpr float kMostAreaTimesTexel = 1 << 28;
// Pieces a side at most, once what lies off the display is left out: more only for a sliver.
constexpr int kMostSafePieces = 256;

// What of a quad goes to the renderer: a range of shares of its two edges, cut into pieces.
struct Grid {
  Box shares{Vec2{0}, Vec2{1}};
  Vec2i pieces{1, 1};
  bool wholePixels = false;  // Corners on whole pixels, so that pieces leave no seams between them.
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool IsUpright(const Quad& quad) {
  const Vec2 across = quad.corners[1] - quad.corners[0];
  const Vec2 down = quad.corners[3] - quad.corners[0];
  return across.x > 0 && across.y == 0 && down.y > 0 && down.x == 0;
}

Grid WholeGrid(const Quad& quad) {
  if (IsUpright(quad)) return {};
  const auto piecesOf = [](Vec2 edge) {
    return std::min(RoundToInt(glm::length(edge) / kLongestTurnedEdge) + 1, kMostPieces);
  };
  return {.pieces = {piecesOf(quad.corners[1] - quad.corners[0]),
                     piecesOf(quad.corners[3] - quad.corners[0])}};
}

// For the software renderer: as for the others where that cannot overflow, else only where it
// reaches the display, in pieces small enough. Nothing if none of it can be seen.
std::optional<Grid> SafeGrid(const Quad& quad, Vec2i textureSize, Vec2i displaySize) {
  Grid grid = WholeGrid(quad);
  // A plain copy, mirrored neither way, is copied: no triangles.
  const bool copied =
      IsUpright(quad) && quad.uv.max.x > quad.uv.min.x && quad.uv.max.y > quad.uv.min.y;
  const Vec2 across = quad.corners[1] - quad.corners[0];
  const Vec2 down = quad.corners[3] - quad.corners[0];
  const float area = Cross(across, down);
  const Vec2 texel = glm::max(glm::abs(quad.uv.min), glm::abs(quad.uv.max)) * Vec2{textureSize};
  const float most = kMostAreaTimesTexel / std::max({texel.x, texel.y, 1.0f});
  if (copied || std::abs(area) / static_cast<float>(grid.pieces.x * grid.pieces.y) <= most) {
    return grid;
  }
  if (!(std::abs(area) > 0)) return std::nullopt;

  // The display's corners in shares of the edges bound all of the quad that it shows.
  Box shown{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const Vec2 corner :
       {Vec2{0}, Vec2{displaySize.x, 0}, Vec2{0, displaySize.y}, Vec2{displaySize}}) {
    const Vec2 from = corner - quad.corners[0];
    const Vec2 share{Cross(from, down) / area, Cross(across, from) / area};
    shown = {glm::min(shown.min, share), glm::max(shown.max, share)};
  }
  grid.shares = shown.Intersection(grid.shares);
  const Vec2 extent = grid.shares.Size();
  if (!(extent.x > 0 && extent.y > 0)) return std::nullopt;
  const float side = std::sqrt(most);
  const auto piecesOf = [&](Vec2 edge, float share) {
    return std::clamp(RoundToInt(std::ceil(glm::length(edge) * share / side)), 1, kMostSafePieces);
  };
  grid.pieces = {piecesOf(across, extent.x), piecesOf(down, extent.y)};
  grid.wholePixels = across.y == 0 && down.x == 0;
  return grid;
}

void AddTriangles(const Quad& quad, const Grid& grid, bool wholePixels,
                  std::vector<SDL_Vertex>& vertices) {
  const Vec2 across = quad.corners[1] - quad.corners[0];
  const Vec2 down = quad.corners[3] - quad.corners[0];
  const bool rounded = wholePixels && (IsUpright(quad) || grid.wholePixels);
  const Vec2i pieces = grid.pieces;
  for (int piece = 0; piece < pieces.x * pieces.y; ++piece) {
    for (const Vec2i corner : {Vec2i{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const Vec2 step = Vec2{Vec2i{piece % pieces.x, piece / pieces.x} + corner} / Vec2{pieces};
      const Vec2 share = grid.shares.min + grid.shares.Size() * step;
      Vec2 at = quad.corners[0] + across * share.x + down * share.y;
      if (rounded) at = glm::round(at);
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
  SDL_Texture* texture = batch.quads.front().texture;
  Vec2i textureSize{0};
  if (_software) SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
  for (const Quad& quad : batch.quads) {
    const std::optional<Grid> grid =
        _software ? SafeGrid(quad, textureSize, Use<Display>().size) : WholeGrid(quad);
    // Software rounds a copy's place and size separately, which opens seams between neighbours.
    if (grid) AddTriangles(quad, *grid, _software, _vertices);
  }
  if (_vertices.empty()) return;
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
