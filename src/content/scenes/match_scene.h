#pragma once

#include "platform/core/world.h"

namespace ember {

// "multiplayer": every match, online or against bots.
void BuildMatchScene(SceneBuilder& scene);

}  // namespace ember
