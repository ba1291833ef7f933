#pragma once

#include <string>
#include <vector>

#include "game_state/catalogue/levels.h"

namespace ember {

// What each key of a map file yields in that style; docs/levels.md lists them.
std::vector<LevelDictionaryItem> CellKeys(const std::string& style);

}  // namespace ember
