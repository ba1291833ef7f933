#pragma once

#include <string>

namespace ember {

// A random id such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It ignores the game's seed: two
// players must never draw the same one.
std::string NewGuid();

}  // namespace ember
