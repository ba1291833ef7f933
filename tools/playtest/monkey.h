#pragma once

#include "playtest/driver.h"

namespace ember {

// Taps, drags and types at random for that many seconds. The game may ask to quit; it goes on.
void RunMonkey(Driver& driver, float seconds);

}  // namespace ember
