/*
 * Marks the cells that a bomb's fire lines cover in a grid over the map. Positions become cells
 * first, and `SetSafe` then drops those that lie outside the grid.
 */
#include "level_play/prototypes/grid_utils.h"

#include "level_play/bombs/bomb.h"

namespace ember::NavUtils {
namespace {

std::vector<NavigationCell> FireCells(const BombExplosion& expl) {
  std::vector<NavigationCell> cells;
  for (const Vec3& position : expl.GetFirelines()) {
    cells.push_back(ExtUtils::PosToNavigationGrid(position));
  }
  return cells;
}

}  // namespace

Matrix<bool> GetBombMask(const BombExplosion& expl, int mapWidth, int mapHeight) {
  // A negative size counts as 0; cast to `size_t` as it is, it would ask for a huge grid.
  Matrix<bool> res(static_cast<size_t>(std::max(mapWidth, 0)),
                   std::vector<bool>(static_cast<size_t>(std::max(mapHeight, 0))));
  return GetBombMaskInPlace(res, expl);
}

Matrix<bool>& GetBombMaskInPlace(Matrix<bool>& res, const BombExplosion& expl) {
  // Cells are only ever set to true, so calls for several bombs on one grid add up.
  for (const NavigationCell& cell : FireCells(expl))
    MatrixUtils::SetSafe(res, cell.x, cell.y, true);
  return res;
}

Matrix<float>& GetBombMaskWithTimeInPlace(Matrix<float>& res, const BombExplosion& expl,
                                          const std::function<float(float, int, int)>& time) {
  const float since = std::abs(expl.InstTime - Time::Now());
  for (const NavigationCell& cell : FireCells(expl)) {
    // `time` is called even for cells outside the grid, so it must cope with such indices. A later
    // call for another bomb overwrites shared cells.
    MatrixUtils::SetSafe(res, cell.x, cell.y, time(since, cell.x, cell.y));
  }
  return res;
}

}  // namespace ember::NavUtils
