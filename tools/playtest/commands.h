#pragma once

#include <string_view>

#include "platform/storage/json.h"
#include "playtest/driver.h"

namespace ember {

// Carries out one line of a script (see docs/playtest.md), and returns what it adds to the answer.
// Throws `CommandFailed`.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace ember
