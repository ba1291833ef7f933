#pragma once

#include "content/game.h"
#include "platform/core/world.h"

namespace ember {

// The scene of everything that lives for the whole run. Throws if the configuration does not suit
// it: read settings here rather than in the scene's function, where a mistake is only a fault.
SceneFunction FirstScene(const GameSettings& settings);

void BuildPreloadScene(SceneBuilder& scene);

}  // namespace ember
