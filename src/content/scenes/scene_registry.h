#pragma once

#include "content/game.h"
#include "platform/core/world.h"

namespace ember {

// Makes every scene of the game known by its name.
void RegisterScenes(World& world, const GameSettings& settings);

}  // namespace ember
