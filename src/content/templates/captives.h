#pragma once

#include "platform/core/core.h"

namespace ember {

// A lamb in its cage. Freed, it walks the path script of the level.
Template CagedCaptive();

// Where a captive is safe, and pays for its rescue.
Template CaptiveRewardZone();

}  // namespace ember
