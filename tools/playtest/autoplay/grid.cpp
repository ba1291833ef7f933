/*
 * Spreads out from one cell in order of rising cost, noting for each cell it reaches the price so
 * far and the cell before it. A route is then read backwards along those notes and turned round.
 */
#include "playtest/autoplay/grid.h"

#include <queue>

namespace ember::autoplay {

Routes::Routes(Vec2i size, Cell from, const std::function<float(Cell)>& costOf, float limit)
    : _cost(size, kNever), _previous(size, from) {
  using Entry = std::tuple<float, int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  _cost.At(from) = 0;
  open.emplace(0.0f, from.x, from.y);
  while (!open.empty()) {
    const auto [cost, row, column] = open.top();
    open.pop();
    const Cell cell{row, column};
    _reached.push_back(cell);
    for (const Cell way : kWays) {
      // A step's price depends only on where it ends, so the first way to a cell is the cheapest.
      const Cell next = cell + way;
      if (!_cost.Has(next) || Reaches(next)) continue;
      const float total = cost + costOf(next);
      // With the default limit this also drops any step priced `kNever`, so a cell that cannot be
      // entered stays unreached.
      if (total >= limit) continue;
      _cost.At(next) = total;
      _previous.At(next) = cell;
      open.emplace(total, next.x, next.y);
    }
  }
}

std::vector<Cell> Routes::To(Cell cell) const {
  // An unreached cell still has the start noted as its predecessor, so without this check it would
  // yield a false route of two cells.
  if (!Reaches(cell)) return {};
  std::vector<Cell> route{cell};
  while (route.back() != _reached.front()) route.push_back(_previous[route.back()]);
  std::ranges::reverse(route);
  return route;
}

}  // namespace ember::autoplay
