#pragma once

#include <string_view>

#include "game_state/grid/grid.h"

namespace ember {

// Whether a cell or a place that the network names lies on the map of the current match.
bool OnMatchMap(NavigationCell cell);
bool OnMatchMap(const Vec3& position);

// Makes the map of the current match one that this device holds: the one set up if it can, else
// any that is held. Its style stays the one chosen.
void HoldMatchMap();

}  // namespace ember
