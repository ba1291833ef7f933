/*
 * Searches a grid for a way between two cells in steps along rows and columns. FindPath checks
 * both cells, Search::Run takes nodes from a queue by the penalty so far plus the distance left,
 * and Retrace follows the parents back from the target. IndexOf gives a cell's place both in the
 * grid and in the search's notes, which is why the notes are sized by the node count. The search
 * holds pointers into the grid, so the grid must outlive it.
 */
#include "level_play/navigation/pathfinding.h"

#include <array>
#include <limits>
#include <optional>
#include <queue>
#include <stdexcept>
#include <tuple>

#include "platform/core/log.h"

namespace ember {
namespace {

// Among nodes of equal priority the one queued first is taken first, so this order helps decide
// between equal ways.
constexpr std::array<Vec2i, 4> kNeighbourSteps{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

// There are no diagonal steps: from (1, 2) to (4, 0) it is 3 + 2 = 5.
double GetDistance(Vec2i a, Vec2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// One search. It keeps its notes to itself, so any number can share a grid.
class Search {
 public:
  Search(const Grid& grid, Vec2i target)
      : _grid(grid), _target(target), _notes(grid.Nodes().size()) {}

  bool Run(Vec2i start) {
    Queue(_grid.At(start));
    while (!_open.empty()) {
      const Node& node = *std::get<const Node*>(_open.top());
      _open.pop();
      NoteOf(node).closed = true;
      if (node.Cell() == _target) return true;
      for (const Node* neighbour : _grid.GetNeighbours(node)) Reach(*neighbour, node);
    }
    return false;
  }

  std::vector<Vec2i> Retrace(float& cost) {
    std::vector<Vec2i> path;
    cost = 0;
    // The start has no parent and so is left out of both path and cost. If it is also the target,
    // the path is empty and the cost 0.
    for (const Node* node = &_grid.At(_target); NoteOf(*node).parent; node = NoteOf(*node).parent) {
      path.push_back(node->Cell());
      // Sums the priorities along the path, not just the penalties: two free steps straight to the
      // target give 1 + 0 = 1.
      cost += static_cast<float>(FCost(*node));
    }
    std::ranges::reverse(path);
    return path;
  }

 private:
  struct Note {
    double gCost = 0;
    const Node* parent = nullptr;
    bool queued = false;
    bool closed = false;
  };
  // By priority, and then by the order of queuing.
  using Entry = std::tuple<double, int, const Node*>;

  Note& NoteOf(const Node& node) { return _notes[_grid.IndexOf(node.Cell())]; }
  double FCost(const Node& node) { return NoteOf(node).gCost + GetDistance(node.Cell(), _target); }

  void Queue(const Node& node) {
    NoteOf(node).queued = true;
    // With std::greater the lowest priority is on top, and the unique running number settles ties
    // before the pointers are compared.
    _open.emplace(FCost(node), _queued++, &node);
  }

  // A waiting node takes the cheaper way but keeps its place in the queue.
  void Reach(const Node& node, const Node& from) {
    Note& note = NoteOf(node);
    // Only nodes being entered are tested, so a search may begin on an impassable cell.
    if (node.penalty > Node::MAX_PENALTY || note.closed) return;
    // A step costs the penalty of the node entered. Over free cells the sum stays 0, and the
    // distance alone steers the search.
    const double cost = NoteOf(from).gCost + node.penalty;
    if (note.queued && cost >= note.gCost) return;
    note.gCost = cost;
    note.parent = &from;
    if (!note.queued) Queue(node);
  }

  const Grid& _grid;
  Vec2i _target;
  std::vector<Note> _notes;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> _open;
  int _queued = 0;
};

}  // namespace

Grid::Grid(int rows, int columns) : _size(std::max(rows, 0), std::max(columns, 0)) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      _nodes.push_back({.gridX = row, .gridY = column});
  }
}

Grid::Grid(const Penalties& tiles)
    : Grid(static_cast<int>(tiles.size()), tiles.empty() ? 0 : static_cast<int>(tiles[0].size())) {
  for (Node& node : _nodes) {
    // The first row sets the number of columns; a shorter row after it makes `at` throw.
    node.penalty = tiles[static_cast<size_t>(node.gridX)].at(static_cast<size_t>(node.gridY));
  }
}

bool Grid::Contains(Vec2i cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y;
}

size_t Grid::IndexOf(Vec2i cell) const {
  if (!Contains(cell)) throw std::out_of_range("a cell lies outside the grid");
  // Nodes lie row by row: with 5 columns, cell (2, 3) has index 2 * 5 + 3 = 13.
  return static_cast<size_t>(cell.x) * static_cast<size_t>(_size.y) + static_cast<size_t>(cell.y);
}

void Grid::Fill(float penalty) {
  for (Node& node : _nodes) node.penalty = penalty;
}

void Grid::Add(const Grid& other) {
  // Nodes are paired by index, so both grids need the same shape; `at` throws if the other has
  // fewer nodes.
  for (size_t i = 0; i < _nodes.size(); ++i) _nodes[i].penalty += other._nodes.at(i).penalty;
}

std::vector<const Node*> Grid::GetNeighbours(const Node& node) const {
  std::vector<const Node*> neighbours;
  neighbours.reserve(kNeighbourSteps.size());
  for (const Vec2i& step : kNeighbourSteps) {
    if (Contains(node.Cell() + step)) neighbours.push_back(&At(node.Cell() + step));
  }
  return neighbours;
}

Grid::Penalties Grid::GetPenalties() const {
  Penalties table(static_cast<size_t>(_size.x));
  for (const Node& node : _nodes) table[static_cast<size_t>(node.gridX)].push_back(node.penalty);
  return table;
}

std::vector<Vec2i> Pathfinding::FindPath(const Grid& grid, Vec2i start, Vec2i target) {
  float cost = 0;
  return FindPath(grid, start, target, cost);
}

std::vector<Vec2i> Pathfinding::FindPath(const Grid& grid, Vec2i start, Vec2i target, float& cost) {
  // Stays infinite when there is no way, which tells failure from an empty path whose start is the
  // target.
  cost = std::numeric_limits<float>::infinity();
  if (!grid.Contains(start) || !grid.Contains(target)) {
    Log::Error("The path from ({}, {}) to ({}, {}) leaves the grid", start.x, start.y, target.x,
               target.y);
    return {};
  }
  Search search(grid, target);
  return search.Run(start) ? search.Retrace(cost) : std::vector<Vec2i>{};
}

}  // namespace ember
