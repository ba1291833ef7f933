#pragma once

#include "platform/core/core.h"

namespace ember {

// A bot. It has no look until it starts: its spawn point names the mount and the rider.
Template BotTemplate();

}  // namespace ember
