#pragma once

#include <optional>
#include <string>
#include <string_view>

// Keeps a text from casual eyes, no more: its UTF-16 units are XORed with the repeated key, then
// written as UTF-8 in Base64. Only an ASCII key gives every text back.
namespace ember {

std::string Scramble(std::string_view text, std::string_view key);

// Nothing if `scrambled` is not Base64 of UTF-8.
std::optional<std::string> Unscramble(std::string_view scrambled, std::string_view key);

}  // namespace ember
