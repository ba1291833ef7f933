#pragma once

#include "game_state/grid/consts.h"

namespace ember {

// x is the map's column and y minus its row, as in the world.
using WorldCell = Vec2i;
// x is the map's row and y its column.
using NavigationCell = Vec2i;

// The numbers are those under which a direction is stored and sent.
enum class ViewDirection { None = -1, Up = 0, Down = 1, Right = 2, Left = 3 };

// Positions, cells and directions. Halfway between two cells counts as the even one.
namespace ExtUtils {

inline WorldCell FromVectorToInt(const Vec3& pos) {
  return {RoundToInt(pos.x / Consts::Step), RoundToInt(pos.y / Consts::Step)};
}

// The depth of the row at world height `y`.
inline float GetObjectZ(float y) {
  return Consts::ZShift * static_cast<float>(RoundToInt(y / Consts::Step));
}

// The centre of a `WorldCell`, at its row's depth.
inline Vec3 FromGridToVector(int x, int y) {
  const Vec2 centre = Vec2{x, y} * Consts::Step;
  return {centre, GetObjectZ(centre.y)};
}

inline NavigationCell PosToNavigationGrid(const Vec3& pos) {
  const WorldCell cell = FromVectorToInt(pos);
  return {-cell.y, cell.x};
}

inline Vec3 NavigationGridToPos(NavigationCell cell) {
  // Cells arrive in messages, and the lowest integer has no negative.
  return FromGridToVector(cell.y, -std::max(cell.x, -std::numeric_limits<int>::max()));
}

inline Vec3 SnapToGrid(const Vec3& pos) {
  return {Vec2{FromVectorToInt(pos)} * Consts::Step,
          Consts::ZShift * static_cast<float>(RoundToInt(pos.z / Consts::ZShift))};
}

// Half a cell right of the cell's centre: where something two cells wide stands.
inline Vec3 SnapToGridShifted(const Vec3& pos) {
  return SnapToGrid(pos) + Vec3{Consts::Step * 0.5f, 0, 0};
}

inline Vec3 Project2D(const Vec3& vector) { return {vector.x, vector.y, 0}; }

// Up and down win over the sides. Depth counts towards the vector's length.
inline ViewDirection VectorToViewDirection(const Vec3& vector) {
  const Vec3 unit = Normalized(vector);
  if (const int y = RoundToInt(unit.y)) return y > 0 ? ViewDirection::Up : ViewDirection::Down;
  if (const int x = RoundToInt(unit.x)) return x > 0 ? ViewDirection::Right : ViewDirection::Left;
  return ViewDirection::None;
}

inline Vec3 DirToVector(ViewDirection direction) {
  switch (direction) {
    case ViewDirection::Up:
      return {0, 1, 0};
    case ViewDirection::Down:
      return {0, -1, 0};
    case ViewDirection::Right:
      return {1, 0, 0};
    case ViewDirection::Left:
      return {-1, 0, 0};
    default:
      return Vec3{0};
  }
}

inline int VectorToDir(const Vec3& vector) {
  return static_cast<int>(VectorToViewDirection(vector));
}
inline Vec3 DirToVector(int dir) { return DirToVector(static_cast<ViewDirection>(dir)); }
inline Vec3 SnapToDirection(const Vec3& vector) {
  return DirToVector(VectorToViewDirection(vector));
}

}  // namespace ExtUtils
}  // namespace ember
