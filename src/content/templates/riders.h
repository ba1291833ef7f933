#pragma once

#include <string>

#include "platform/core/core.h"

namespace ember {

// The figure "mounts/NAME" with its saddle and views, sized for a character's scale.
Template MountLookTemplate(std::string name);

// What a player's character and a bot share: scale, body, facing, and the sounds and flash of being
// hurt and dying. Returns the child below which the effects of bonuses are shown.
GameObject& AddRiderBody(GameObject& object);

// A player's character on the mount of that name, such as "lizard_1".
Template PlayerTemplate(std::string mountName);

}  // namespace ember
