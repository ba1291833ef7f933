#pragma once

#include "platform/core/core.h"

namespace ember {

// The field of a level or a match, built when the scene starts, with its camera and navigation
// grid. The camera shows `cellsHigh` rows.
void AddField(SceneBuilder& scene, float cellsHigh);

// Has the backdrop of such a field in that style rasterised while `object` is shown, so that the
// field's first frame need not wait for it.
void AddBackdropAhead(GameObject& object, float cellsHigh, std::string_view style);

}  // namespace ember
