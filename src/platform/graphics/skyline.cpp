#include "platform/graphics/skyline.h"

namespace ember {

std::optional<Vec2i> Skyline::Place(Vec2i size, int depth) {
  std::optional<Vec2i> best;
  for (size_t first = 0; first < _runs.size(); ++first) {
    const int x = _runs[first].x;
    if (x + size.x > _runs.back().x + _runs.back().width) break;
    // It rests on the lowest-reaching run that it spans.
    int y = 0;
    for (size_t run = first; run < _runs.size() && _runs[run].x < x + size.x; ++run) {
      y = std::max(y, _runs[run].y);
    }
    if (y + size.y <= depth && (!best || y < best->y)) best = Vec2i{x, y};
  }
  if (!best) return std::nullopt;

  // The runs it covers give way to one along its lower edge; a run that it covers in part keeps
  // the rest.
  const int left = best->x;
  const int right = left + size.x;
  std::vector<Run> runs;
  for (const Run& run : _runs) {
    if (run.x + run.width <= left || run.x >= right) {
      runs.push_back(run);
      continue;
    }
    if (run.x < left) runs.push_back({run.x, run.y, left - run.x});
    if (run.x + run.width > right) runs.push_back({right, run.y, run.x + run.width - right});
  }
  runs.push_back({left, best->y + size.y, size.x});
  std::ranges::sort(runs, {}, &Run::x);
  _runs.clear();
  for (const Run& run : runs) {
    if (!_runs.empty() && _runs.back().y == run.y) {
      _runs.back().width += run.width;
    } else {
      _runs.push_back(run);
    }
  }
  _depth = std::max(_depth, best->y + size.y);
  return best;
}

}  // namespace ember
