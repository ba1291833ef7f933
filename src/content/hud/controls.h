#pragma once

#include <vector>

#include "platform/ui/image.h"

namespace ember {

// Adds the arrows, the stick and the bomb button. Returns the images that fade while riding.
std::vector<Ref<Image>> AddControls(GameObject& canvas);

// The two schemes as mere pictures, 256 units across.
void DrawArrows(GameObject& parent);
void DrawJoystick(GameObject& parent);

}  // namespace ember
