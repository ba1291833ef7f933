#pragma once

#include "platform/core/core.h"

namespace ember {

// The scene of every campaign level.
void BuildLevelScene(SceneBuilder& scene);

}  // namespace ember
