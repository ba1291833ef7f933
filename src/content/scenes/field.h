#pragma once

#include "platform/core/core.h"

namespace ember {

// The field of a level or a match, built when the scene starts, with its camera and navigation
// grid. The camera shows `cellsHigh` rows.
void AddField(SceneBuilder& scene, float cellsHigh);

}  // namespace ember
