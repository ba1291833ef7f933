#pragma once

#include <vector>

#include "game_state/grid/grid.h"
#include "platform/core/core.h"

namespace ember {

// The active objects with that tag on one cell, in order of creation.
inline std::vector<Ref<GameObject>> FindAllOnCell(std::string_view tag, NavigationCell cell) {
  std::vector<Ref<GameObject>> objects = FindAllWithTag(tag);
  std::erase_if(objects, [cell](const Ref<GameObject>& object) {
    return ExtUtils::PosToNavigationGrid(object->Position()) != cell;
  });
  return objects;
}

// The one of four things that belongs to a direction; a default one for `None`.
template <class T>
T ByDirection(ViewDirection direction, const T& up, const T& down, const T& right, const T& left) {
  if (direction == ViewDirection::Up) return up;
  if (direction == ViewDirection::Down) return down;
  if (direction == ViewDirection::Right) return right;
  return direction == ViewDirection::Left ? left : T{};
}

}  // namespace ember
