#pragma once

#include "content/ui/widgets.h"
#include "game_state/catalogue/mounts.h"
#include "screens/shop/character_menu.h"

// The cards of the carousels.
namespace ember {

// With "upgrade", and "play", "with_friends" and "select", of which the screen keeps one.
Template OwnedMountCard();
// With "buy".
Template MountForSaleCard();
// Its cards have "buy" and "select".
CharacterMenuController& AddRiderCarousel(GameObject& parent);

// A mount's hearts, bombs, fire and speed in one short row.
void AddStatsRow(GameObject& parent, const MountInfo& mount, Vec2 position);

}  // namespace ember
