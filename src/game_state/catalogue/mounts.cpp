/*
 * Upgrades a mount by moving availability from one level's saved record to the next, and refreshes
 * a mount's translated name.
 */
#include "game_state/catalogue/mounts.h"

#include "game_state/game_data.h"
#include "platform/storage/localisation.h"

namespace ember {

bool MountCardContent::CanUpgrade() const { return upgrade && GameData::Coins() >= upgradeCost; }

bool MountCardContent::Upgrade() {
  // `AddCoins` checks no balance, so this has to precede the payment.
  if (!CanUpgrade()) return false;
  GameData::AddCoins(-upgradeCost);
  info->Settings().SetAvailable(false);
  upgrade->info->Settings().SetAvailable(true);
  return true;
}

void MountInfoLocalizationControl::UpdateComponentValue() {
  Get<MountInfo>()->mountName = Localise(LocalizedMountName);
}

}  // namespace ember
