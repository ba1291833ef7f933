#pragma once

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace ember {

// Gives an engine the systems that need nothing from outside: display, input, physics, widgets.
void ProvidePlatform(Engine& engine, Vec2i displaySize);

}  // namespace ember
