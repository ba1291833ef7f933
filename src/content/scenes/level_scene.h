#pragma once

#include "platform/core/core.h"

namespace ember {

// The scene of every campaign level.
void BuildLevelScene(SceneBuilder& scene);

// What a level in that style shows at once, made ready while `object` is shown.
void AddLevelAhead(GameObject& object, std::string_view style);

}  // namespace ember
