#pragma once

// All that a component usually needs of the engine.

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/per_boot.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
