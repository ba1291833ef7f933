/*
 * Converts between UTF-8 and UTF-16 and cuts text by code points. The library's unchecked
 * functions do not validate, so ill-formed parts are found and replaced before they run.
 * `FirstLetters` sends its text through both conversions to get a well-formed copy that it can
 * step through.
 */
#include "platform/text/unicode.h"

#include <utf8.h>

namespace ember {
namespace {

constexpr char16_t kReplacement = 0xfffd;

bool IsLeadSurrogate(char16_t unit) { return (unit & 0xfc00) == 0xd800; }
bool IsTrailSurrogate(char16_t unit) { return (unit & 0xfc00) == 0xdc00; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return utf8::is_valid(bytes); }

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string units;
  // Each round copies the valid run, replaces one byte and goes on behind it: 'a', 0xff, 'b'
  // becomes 'a', U+FFFD, 'b'.
  while (true) {
    const auto end = utf8::find_invalid(utf8.begin(), utf8.end());
    utf8::unchecked::utf8to16(utf8.begin(), end, std::back_inserter(units));
    if (end == utf8.end()) return units;
    units += kReplacement;
    utf8 = {end + 1, utf8.end()};
  }
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string bytes;
  const auto out = std::back_inserter(bytes);
  for (auto unit = utf16.begin(); unit != utf16.end();) {
    const bool pair =
        IsLeadSurrogate(*unit) && unit + 1 != utf16.end() && IsTrailSurrogate(unit[1]);
    const auto next = unit + (pair ? 2 : 1);
    if (!pair && (IsLeadSurrogate(*unit) || IsTrailSurrogate(*unit))) {
      utf8::unchecked::append(kReplacement, out);
    } else {
      utf8::unchecked::utf16to8(unit, next, out);
    }
    unit = next;
  }
  return bytes;
}

std::string FirstLetters(std::string_view utf8, size_t letters) {
  // No letter takes more than four bytes, so the rest of a long text is never looked at.
  constexpr size_t kLongestLetter = 4;
  // Dividing cannot overflow for a huge `letters`, as multiplying first could. A character split
  // by the cut lies beyond the letters wanted.
  if (letters < utf8.size() / kLongestLetter) utf8 = utf8.substr(0, letters * kLongestLetter);
  const std::string valid = ToUtf8(ToUtf16(utf8));
  auto end = valid.begin();
  for (size_t count = 0; count < letters && end != valid.end(); ++count) {
    utf8::unchecked::next(end);
  }
  return {valid.begin(), end};
}

}  // namespace ember
