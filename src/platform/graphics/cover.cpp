#include "platform/graphics/cover.h"

#include <algorithm>
#include <map>

namespace ember {
namespace {

std::vector<float> Edges(std::span<const Box> covers, const Box& within, int axis) {
  std::vector<float> edges{within.min[axis], within.max[axis]};
  for (const Box& cover : covers) {
    for (const float edge : {cover.min[axis], cover.max[axis]}) {
      edges.push_back(std::clamp(edge, within.min[axis], within.max[axis]));
    }
  }
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

size_t IndexOf(const std::vector<float>& edges, float edge) {
  return static_cast<size_t>(std::ranges::lower_bound(edges, edge) - edges.begin());
}

// Less than a pixel: an open box that ends on a cell's edge does not reach into the next cell.
constexpr float kInside = 1e-3f;

// Boxes side by side over the open cells of a grid, by the edges of its columns and rows.
std::vector<Box> MergeOpen(const std::vector<char>& covered, const std::vector<float>& xs,
                           const std::vector<float>& ys) {
  const size_t columns = xs.size() - 1;
  std::vector<Box> open;
  // The box that each run of open cells in the row above grew, by its first and last column.
  std::map<std::pair<size_t, size_t>, size_t> above;
  for (size_t y = 0; y + 1 < ys.size(); ++y) {
    std::map<std::pair<size_t, size_t>, size_t> row;
    for (size_t x = 0; x < columns;) {
      if (covered[y * columns + x]) {
        ++x;
        continue;
      }
      size_t end = x;
      while (end < columns && !covered[y * columns + end]) ++end;
      const std::pair run{x, end};
      if (const auto grown = above.find(run); grown != above.end()) {
        open[grown->second].max.y = ys[y + 1];
        row[run] = grown->second;
      } else {
        row[run] = open.size();
        open.push_back({{xs[x], ys[y]}, {xs[end], ys[y + 1]}});
      }
      x = end;
    }
    above = std::move(row);
  }
  return open;
}

}  // namespace

// Between consecutive edges the union is all in or all out, so it makes a grid of cells; those
// are then taken whole cells of the coarse grid at a time.
std::vector<Box> Uncovered(std::span<const Box> covers, const Box& within, float cell) {
  if (within.Size().x <= 0 || within.Size().y <= 0) return {};
  const std::vector<float> xs = Edges(covers, within, 0);
  const std::vector<float> ys = Edges(covers, within, 1);
  const size_t columns = xs.size() - 1;
  std::vector<char> covered(columns * (ys.size() - 1), 0);
  for (const Box& cover : covers) {
    const size_t left = IndexOf(xs, std::max(cover.min.x, within.min.x));
    const size_t right = IndexOf(xs, std::min(cover.max.x, within.max.x));
    for (size_t y = IndexOf(ys, std::max(cover.min.y, within.min.y));
         y < IndexOf(ys, std::min(cover.max.y, within.max.y)); ++y) {
      for (size_t x = left; x < right; ++x) covered[y * columns + x] = 1;
    }
  }

  const auto coarse = [&](int axis) {
    std::vector<float> edges;
    for (float edge = within.min[axis]; edge < within.max[axis]; edge += cell)
      edges.push_back(edge);
    edges.push_back(within.max[axis]);
    return edges;
  };
  const std::vector<float> cellXs = coarse(0);
  const std::vector<float> cellYs = coarse(1);
  const size_t cellColumns = cellXs.size() - 1;
  const auto cellOf = [&](float at, int axis) {
    return static_cast<size_t>((at - within.min[axis]) / cell);
  };
  std::vector<char> cellCovered(cellColumns * (cellYs.size() - 1), 1);
  for (const Box& open : MergeOpen(covered, xs, ys)) {
    for (size_t y = cellOf(open.min.y, 1); y <= cellOf(open.max.y - kInside, 1); ++y) {
      for (size_t x = cellOf(open.min.x, 0); x <= cellOf(open.max.x - kInside, 0); ++x) {
        cellCovered[y * cellColumns + x] = 0;
      }
    }
  }
  return MergeOpen(cellCovered, cellXs, cellYs);
}

}  // namespace ember
