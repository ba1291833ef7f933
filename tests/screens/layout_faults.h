#pragma once

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace ember {

// What a player sees as badly laid out on the canvases shown now, in pixels of the display:
// - a text, a button or a badge (a drawn ground that holds a text or a button) over or touching
//   one that it neither holds nor lies in, such as a scrolled heading under a fixed button;
// - a text whose letters leave the ground that it stands on, or the display;
// - the only text on a button, with no icon beside it, off the button's middle.
// Each fault is one line that names the widgets by their paths.
std::vector<std::string> LayoutFaults();

// The hidden parts of the canvases shown now that the game shows over the rest in their turn,
// inside `within` if given: a dialog that dims what lies behind it, and a notice alone on a canvas
// of its own (only those, if `noticesOnly`). Not a page that takes turns with another in one place,
// nor one that its owner shows only with the rest of the screen changed.
std::vector<Ref<GameObject>> HiddenPages(GameObject* within = nullptr, bool noticesOnly = false);

}  // namespace ember
