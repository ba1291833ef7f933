#pragma once

#include <string_view>

#include "playtest/driver.h"

namespace ember {

// Carries out one line of a script (see docs/playtest.md). Throws `CommandFailed`.
void RunCommand(Driver& driver, std::string_view line);

}  // namespace ember
