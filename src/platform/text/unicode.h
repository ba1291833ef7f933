#pragma once

#include <string>
#include <string_view>

// The game's texts are UTF-8. Converting puts U+FFFD in place of whatever is ill-formed.
namespace ember {

bool IsValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// At most `letters` code points from the start, each ill-formed byte counted as one U+FFFD.
std::string FirstLetters(std::string_view utf8, size_t letters);

}  // namespace ember
