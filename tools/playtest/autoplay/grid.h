#pragma once

#include "game_state/grid/grid.h"
#include "platform/core/core.h"

// The test player thinks in rows and columns, and measures distances in cells.
namespace ember::autoplay {

using Cell = NavigationCell;

inline constexpr float kNever = 1e6f;  // A time or a cost that is out of reach.
inline constexpr std::array<Cell, 4> kWays{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};  // By direction.

inline Vec2 PlaceOf(const Vec3& position) { return Vec2{-position.y, position.x} / Consts::Step; }
inline Cell CellAt(Vec2 place) { return {RoundToInt(place.x), RoundToInt(place.y)}; }
inline Cell CellOf(const Vec3& position) { return ExtUtils::PosToNavigationGrid(position); }
inline int StepsBetween(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

inline Cell WayOf(ViewDirection direction) {
  return direction == ViewDirection::None ? Cell{0} : kWays.at(static_cast<size_t>(direction));
}

// The one of the four ways that is nearest to `offset`.
inline Cell WayAlong(Vec2 offset) {
  if (std::abs(offset.x) > std::abs(offset.y)) return {offset.x > 0 ? 1 : -1, 0};
  return {0, offset.y > 0 ? 1 : -1};
}

// A value for each cell of the map. Cells beyond it read as a fixed value and ignore writes.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(Vec2i size, T fill, T outside)
      : _size(size), _cells(static_cast<size_t>(size.x * size.y), fill), _outside(outside) {}
  Grid(Vec2i size, T fill) : Grid(size, fill, fill) {}

  Vec2i Size() const { return _size; }
  bool Has(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y;
  }
  const T& operator[](Cell cell) const { return Has(cell) ? _cells[Index(cell)] : _outside; }
  T& At(Cell cell) { return Has(cell) ? _cells[Index(cell)] : (_discarded = _outside); }

 private:
  size_t Index(Cell cell) const {
    return static_cast<size_t>(cell.x) * static_cast<size_t>(_size.y) + static_cast<size_t>(cell.y);
  }

  Vec2i _size{0};
  std::vector<T> _cells;
  T _outside{};
  T _discarded{};
};

// The cheapest ways from one cell to all the others.
class Routes {
 public:
  // `costOf` prices a step on to a cell, `kNever` if there is none. Nothing dearer than `limit` is
  // explored.
  Routes(Vec2i size, Cell from, const std::function<float(Cell)>& costOf, float limit = kNever);

  float Cost(Cell cell) const { return _cost[cell]; }
  bool Reaches(Cell cell) const { return _cost[cell] < kNever; }
  // From the first cell to that one, both included; empty if it is out of reach.
  std::vector<Cell> To(Cell cell) const;
  // Cheapest first.
  const std::vector<Cell>& Reached() const { return _reached; }

 private:
  Grid<float> _cost;
  Grid<Cell> _previous;
  std::vector<Cell> _reached;
};

}  // namespace ember::autoplay
