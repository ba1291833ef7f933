#include "platform/physics/cell_index.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

// About one cell of the field, so that a probe covers one to four of them.
constexpr float kCellSide = 1;
// A collider over more cells than this is checked by every search instead.
constexpr std::int64_t kMostCells = 64;
// Farther than any listed collider; it keeps the numbers of cells in range.
constexpr float kFarthest = 1e6f;

void Unlist(std::vector<Collider*>& list, Collider& collider) {
  const auto found = std::ranges::find(list, &collider);
  if (found == list.end()) return;
  *found = list.back();
  list.pop_back();
}

}  // namespace

void CellIndex::Move(Collider& collider, CellSpan& listed, const Box& bounds) {
  const CellSpan span = SpanOf(bounds);
  if (span == listed) return;
  Remove(collider, listed);
  listed = span;
  if (span.wide) {
    _wide.push_back(&collider);
    return;
  }
  ForEachCell(span, [&](Vec2i cell) { _cells[Key(cell)].push_back(&collider); });
}

void CellIndex::Remove(Collider& collider, CellSpan& listed) {
  if (listed.wide) {
    Unlist(_wide, collider);
  } else if (!listed.Empty()) {
    ForEachCell(listed, [&](Vec2i cell) {
      const auto list = _cells.find(Key(cell));
      if (list == _cells.end()) return;
      Unlist(list->second, collider);
      if (list->second.empty()) _cells.erase(list);
    });
  }
  listed = {};
}

void CellIndex::Collect(const Box& area, std::vector<Collider*>& found) const {
  // An area that is not a number overlaps nothing.
  if (!std::isfinite(area.min.x + area.min.y + area.max.x + area.max.y)) return;
  found.insert(found.end(), _wide.begin(), _wide.end());
  const CellSpan span = SpanOf(area);
  // An area too large to walk cell by cell is answered from the whole index.
  if (span.wide) {
    for (const auto& [key, list] : _cells) found.insert(found.end(), list.begin(), list.end());
    return;
  }
  ForEachCell(span, [&](Vec2i cell) {
    const auto list = _cells.find(Key(cell));
    if (list != _cells.end()) found.insert(found.end(), list->second.begin(), list->second.end());
  });
}

CellSpan CellIndex::SpanOf(const Box& box) {
  const auto cell = [](Vec2 point) {
    return Vec2i{glm::floor(glm::clamp(point, -kFarthest, kFarthest) / kCellSide)};
  };
  const CellSpan span{cell(box.min), cell(box.max)};
  const glm::i64vec2 size = glm::i64vec2{span.max - span.min} + std::int64_t{1};
  return {span.min, span.max, size.x * size.y > kMostCells};
}

std::int64_t CellIndex::Key(Vec2i cell) {
  return static_cast<std::int64_t>(cell.x) << 32 | static_cast<std::uint32_t>(cell.y);
}

template <class Visit>
void CellIndex::ForEachCell(const CellSpan& span, Visit&& visit) {
  for (int x = span.min.x; x <= span.max.x; ++x) {
    for (int y = span.min.y; y <= span.max.y; ++y) visit(Vec2i{x, y});
  }
}

}  // namespace ember
