#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

// Standard Base64, with padding.
std::string ToBase64(std::string_view bytes);

// White space is skipped; anything else that does not belong gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace ember
