#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace ember {

class Collider;

// The square cells that a collider is listed under; none for one that is not listed.
struct CellSpan {
  Vec2i min{0};
  Vec2i max{-1};
  bool wide = false;  // Listed apart, for it covers too many cells to list under each.

  bool Empty() const { return max.x < min.x; }
  friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// Colliders listed by the cells that their bounds cover, so that finding what lies in a small
// area costs the same on a field of any size.
class CellIndex {
 public:
  // Lists it under the cells of `bounds`, and under those of `listed` no longer.
  void Move(Collider& collider, CellSpan& listed, const Box& bounds);
  void Remove(Collider& collider, CellSpan& listed);

  // Every collider listed under a cell that `area` covers, once for each such cell, and every
  // wide one; appended in no order.
  void Collect(const Box& area, std::vector<Collider*>& found) const;

 private:
  static CellSpan SpanOf(const Box& box);
  static std::int64_t Key(Vec2i cell);
  template <class Visit>
  static void ForEachCell(const CellSpan& span, Visit&& visit);

  std::unordered_map<std::int64_t, std::vector<Collider*>> _cells;
  std::vector<Collider*> _wide;
};

}  // namespace ember
