#pragma once

#include <vector>

#include "game_state/grid/grid.h"
#include "platform/core/core.h"

namespace ember {

// The rain of bombs that ends a match once its clock has run out: drawn on this device in a bots
// match, and asked of the game server online.
class TimeToDeath final : public Component {
 public:
  static inline Ref<TimeToDeath> Instance;

  void StartApocalypse();
  // The game server's choice of rows and columns. Dropped while the game is paused.
  void SpawnBombsAtPositions(const std::vector<int>& x, const std::vector<int>& y);

  Template ApocalypseBombPref;
  float SpawnInterval = 4;  // Between drops of a bots match.
  int MinBombsSpawn = 2;    // Each drop, both inclusive.
  int MaxBombsSpawn = 4;

 private:
  void OnCreate() override;

  // Row by row, the cells that a path may enter, and with the edge those of the highest penalty
  // too.
  static std::vector<NavigationCell> FreeCells(bool withEdge);
  void SendFreePlacesToServer() const;
  Routine BombsSpawner();
  void Drop(NavigationCell cell);
};

}  // namespace ember
