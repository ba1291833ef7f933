#pragma once

#include "screens/campaign/victory_death_screen.h"

namespace ember {

// Adds the victory, defeat and finish pages, all hidden.
VictoryDeathScreen& AddResultScreen(SceneBuilder& scene, GameObject& shortagePage);

}  // namespace ember
