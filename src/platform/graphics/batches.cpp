#include "platform/graphics/batches.h"

#include "platform/graphics/cover.h"

namespace ember {
namespace {

// Smaller than this share of the display, an opaque run is drawn with its blended neighbours, and
// an order of drawing, or the cover over it, is not worth splitting draw calls for.
constexpr float kLeastShare = 1.0f / 16;
constexpr int kDropped = -2;
// What is left open is taken in cells this large, and in so many draw calls at most: finer
// would cost the processor more than the pixels it saves.
constexpr float kCell = 32;
constexpr size_t kMostPieces = 64;

Box Bounds(const Quad& quad) {
  Box bounds{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) {
    bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  return bounds;
}

float Area(const Box& box) { return std::max(box.Size().x, 0.0f) * std::max(box.Size().y, 0.0f); }

bool IsEmpty(const Box& box) { return box.Size().x <= 0 || box.Size().y <= 0; }

// The whole pixels whose centres lie inside its cover, off the edges where the rasteriser's rule
// decides.
Box SurelyCovered(const Quad& quad) {
  const Box covered{glm::floor(quad.cover.min + 0.5f), glm::ceil(quad.cover.max - 0.5f)};
  return covered.Intersection(ClipInPixels(quad.clip));
}

bool SameRun(const Quad& a, const Quad& b) {
  return a.texture == b.texture && a.clip == b.clip && a.shown == b.shown;
}

}  // namespace

Box ClipInPixels(const Box& clip) {
  const Vec2 corner{glm::round(clip.min)};
  return {corner, corner + glm::round(clip.Size())};
}

std::vector<std::vector<Box>> HideCovered(std::vector<Quad>& quads, Vec2i displaySize) {
  const Box display{Vec2{0}, Vec2{displaySize}};
  const float least = kLeastShare * Area(display);
  std::vector<std::vector<Box>> shown;
  std::vector<Box> covers;
  float covered = 0;  // At most: covers overlap.
  // One order at a time from the last drawn, each under the cover of all drawn after it.
  for (size_t end = quads.size(); end > 0;) {
    size_t begin = end - 1;
    while (begin > 0 && quads[begin - 1].order == quads[end - 1].order) --begin;
    const auto group = std::span(quads).subspan(begin, end - begin);
    float area = 0;
    for (const Quad& quad : group) area += Area(Bounds(quad).Intersection(display));
    const bool worth = area >= least && covered >= least;
    std::vector<Box> open = worth ? Uncovered(covers, display, kCell) : std::vector<Box>{};
    if (worth && open.size() <= kMostPieces) {
      shown.push_back(std::move(open));
      for (Quad& quad : group) {
        const Box seen = Bounds(quad).Intersection(ClipInPixels(quad.clip));
        const bool isSeen =
            std::ranges::any_of(shown.back(), [&](const Box& part) { return seen.Overlaps(part); });
        // Those clear of any cover too, so that they stay in one draw call with the rest.
        quad.shown = isSeen ? static_cast<int>(shown.size() - 1) : kDropped;
      }
    }
    for (const Quad& quad : group) {
      const Box cover = SurelyCovered(quad);
      if (IsEmpty(cover)) continue;
      covers.push_back(cover);
      covered += Area(cover);
    }
    end = begin;
  }
  std::erase_if(quads, [](const Quad& quad) { return quad.shown == kDropped; });
  return shown;
}

std::vector<Batch> MakeBatches(std::span<const Quad> quads, Vec2i displaySize,
                               std::span<const std::vector<Box>> shown) {
  const float least = kLeastShare * static_cast<float>(displaySize.x * displaySize.y);
  std::vector<char> unblended(quads.size(), 0);
  for (size_t first = 0; first < quads.size();) {
    size_t last = first;
    float area = 0;
    for (; last < quads.size() && quads[last].opaque && SameRun(quads[first], quads[last]);
         ++last) {
      area += Area(Bounds(quads[last]));
    }
    if (area >= least) std::fill(unblended.begin() + first, unblended.begin() + last, 1);
    first = std::max(last, first + 1);
  }

  std::vector<Batch> batches;
  for (size_t first = 0; first < quads.size();) {
    size_t last = first + 1;
    while (last < quads.size() && SameRun(quads[first], quads[last]) &&
           unblended[last] == unblended[first]) {
      ++last;
    }
    const auto run = quads.subspan(first, last - first);
    const Box clip = ClipInPixels(run.front().clip);
    std::vector<Box> pieces{clip};
    if (run.front().shown >= 0) {
      pieces.clear();
      for (const Box& part : shown[static_cast<size_t>(run.front().shown)]) {
        const Box piece = part.Intersection(clip);
        if (!IsEmpty(piece)) pieces.push_back(piece);
      }
    }
    batches.push_back({run, unblended[first] != 0, std::move(pieces)});
    first = last;
  }
  return batches;
}

}  // namespace ember
