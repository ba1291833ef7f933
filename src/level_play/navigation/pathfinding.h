#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ember {

// One cell of a `Grid`.
struct Node {
  // A cell with a higher penalty is never entered.
  static constexpr float MAX_PENALTY = 1000;

  Vec2i Cell() const { return {gridX, gridY}; }

  float penalty = 1;  // The cost of entering it.
  int gridX = 0;      // The row.
  int gridY = 0;      // The column.
};

inline constexpr float ImpassablePenalty = Node::MAX_PENALTY + 1;

// A penalty for each (row, column) of the map.
class Grid {
 public:
  using Penalties = std::vector<std::vector<float>>;  // [row][column]

  // Every penalty is 1.
  Grid(int rows, int columns);
  explicit Grid(const Penalties& tiles);

  int gridSizeX() const { return _size.x; }  // Rows.
  int gridSizeY() const { return _size.y; }  // Columns.
  bool Contains(Vec2i cell) const;

  // These three throw for a cell outside the grid.
  size_t IndexOf(Vec2i cell) const;
  Node& At(Vec2i cell) { return _nodes[IndexOf(cell)]; }
  const Node& At(Vec2i cell) const { return _nodes[IndexOf(cell)]; }

  void Fill(float penalty);
  // Cell by cell, of a grid of the same size.
  void Add(const Grid& other);

  // Row by row.
  const std::vector<Node>& Nodes() const { return _nodes; }
  // Those that exist, in the order up, left, right, down.
  std::vector<const Node*> GetNeighbours(const Node& node) const;
  Penalties GetPenalties() const;
  Grid Clone() const { return *this; }

 private:
  Vec2i _size;
  std::vector<Node> _nodes;
};

namespace Pathfinding {

// A* over the grid: the cells after the start up to the target, or none if there is no way.
std::vector<Vec2i> FindPath(const Grid& grid, Vec2i start, Vec2i target);
// `cost` sums each cell's cost so far and estimate; it is infinite if there is no way.
std::vector<Vec2i> FindPath(const Grid& grid, Vec2i start, Vec2i target, float& cost);

}  // namespace Pathfinding

}  // namespace ember
