#pragma once

#include "platform/core/core.h"

namespace ember {

// Where a level begins and ends, and what is worth a detour on the way.

Template PlayerSpawnTemplate();
Template StartMarkerTemplate();
Template ExitTemplate();
Template ChestTemplate();

}  // namespace ember
