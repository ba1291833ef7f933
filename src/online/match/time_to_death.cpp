/*
 * Drops apocalypse bombs on cells of the navigation grid in one of two ways. In a bots match a
 * routine here picks the cells itself; otherwise the free cells go out in a message, and bombs
 * fall when SpawnBombsAtPositions is given cells. Both ways end in Drop, and a cell's x is its
 * row, its y its column.
 */
#include "online/match/time_to_death.h"

#include "game_state/game_data.h"
#include "level_play/navigation/navigation.h"
#include "online/match/match_map.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"

namespace ember {

void TimeToDeath::OnCreate() { Instance = *this; }

void TimeToDeath::StartApocalypse() {
  if (GameData::Multiplayer() && MultiplayerGameController::GameWithBots) {
    StartRoutine(BombsSpawner());
  } else {
    SendFreePlacesToServer();
  }
}

std::vector<NavigationCell> TimeToDeath::FreeCells(bool withEdge) {
  std::vector<NavigationCell> cells;
  const Ref<Navigation> navigation = Navigation::Instance();
  if (!navigation || !navigation->SharedEnv()) return cells;
  const Grid& grid = navigation->SharedEnv()->MergedGrid();
  for (int row = 0; row < grid.gridSizeX(); ++row) {
    for (int column = 0; column < grid.gridSizeY(); ++column) {
      const float penalty = grid.At({row, column}).penalty;
      // A penalty below the maximum is free, one equal to it counts only with the edge, and one
      // above it is left out either way.
      if (penalty < Node::MAX_PENALTY || (withEdge && penalty == Node::MAX_PENALTY)) {
        cells.push_back({row, column});
      }
    }
  }
  return cells;
}

void TimeToDeath::SendFreePlacesToServer() const {
  MsgApocalypceBombs free;
  for (const NavigationCell cell : FreeCells(false)) {
    free.X.push_back(cell.x);
    free.Y.push_back(cell.y);
  }
  PrepareNetGame::Send(MessageType::ApocalypceBombs, free);
}

void TimeToDeath::SpawnBombsAtPositions(const std::vector<int>& x, const std::vector<int>& y) {
  if (GameData::Pause()) return;
  // The lists are read in pairs up to the end of the shorter: 3 rows and 2 columns make 2 bombs.
  for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    const NavigationCell cell{x[i], y[i]};
    if (OnMatchMap(cell)) {
      Drop(cell);
    } else {
      Log::Warning("No rain bomb for the cell ({}, {}): it is off the map", cell.x, cell.y);
    }
  }
}

// Drawing among the cells that qualify is the same as drawing any cell until one does, but it
// ends, and a drop for which none qualifies is skipped.
Routine TimeToDeath::BombsSpawner() {
  while (true) {
    co_await Seconds{SpawnInterval};
    // Range leaves out its upper bound, hence the + 1: 2 and 4 give Range(2, 5), so 2, 3 or 4
    // bombs.
    const int count = Random::Range(MinBombsSpawn, MaxBombsSpawn + 1);
    // Gathered anew for each drop, as the grid may have changed during the wait.
    const std::vector<NavigationCell> cells = FreeCells(true);
    if (cells.empty()) continue;
    for (int bomb = 0; bomb < count; ++bomb) {
      Drop(cells[static_cast<size_t>(Random::Range(0, static_cast<int>(cells.size())))]);
    }
  }
}

void TimeToDeath::Drop(NavigationCell cell) {
  Instantiate(ApocalypseBombPref, ExtUtils::NavigationGridToPos(cell));
}

}  // namespace ember
