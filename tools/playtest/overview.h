#pragma once

#include "playtest/driver.h"

namespace ember {

// The whole field in one picture, without the display over it. It first wakes every enemy, which
// takes a second of play.
Picture TakeOverview(Driver& driver);

}  // namespace ember
