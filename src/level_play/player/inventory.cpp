/*
 * Copies a mount's bomb count, bomb power and speed into a character's counters.
 */
#include "level_play/player/inventory.h"

#include "game_state/catalogue/mounts.h"

namespace ember {

void SimpleInventory::TakeStatsOf(const MountInfo& mount) {
  CurrentBombs = TotalBombs = mount.bombs;
  TotalBombSize = mount.bombPower;
  CurrentMountSpeed = BaseMountSpeed = mount.speed;
}

}  // namespace ember
