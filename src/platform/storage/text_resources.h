#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

// A map, hint file or path script by name: "lvl_3" is levels/lvl_3.json or levels/lvl_3.txt.
std::optional<std::string> LoadTextResource(std::string_view name);

}  // namespace ember
