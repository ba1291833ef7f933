#pragma once

#include <string>

#include "platform/core/core.h"

namespace ember {

// What the field is made of. A `drawing` is a group of the style's tile set.

Template FloorTemplate(std::string style, std::string drawing);
Template WallTemplate(std::string style, std::string drawing);
Template BlockTemplate(std::string style);
Template BonusBlockTemplate(std::string style);
// With a skin for every style.
Template ThornsTemplate();

// A switch lowers the gates with the same emblem, 'a', 'b' or 'c'.
Template SwitchTemplate(char emblem);
Template GateTemplate(char emblem);

}  // namespace ember
