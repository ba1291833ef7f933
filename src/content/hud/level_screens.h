#pragma once

#include "platform/core/core.h"

namespace ember {

// All that lies over the field of a campaign level.
void AddLevelScreens(SceneBuilder& scene);

// What those screens keep from level to level; for the first scene.
void AddLevelScreensState(SceneBuilder& scene);

// The screen of the rewarded-video service.
Template RewardClipTemplate();

}  // namespace ember
