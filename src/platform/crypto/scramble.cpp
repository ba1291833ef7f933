/*
 * XORs a text's UTF-16 units with a repeating key and carries the result as Base64; the same XOR
 * undoes it.
 */
#include "platform/crypto/scramble.h"

#include "platform/text/base64.h"
#include "platform/text/unicode.h"

namespace ember {
namespace {

std::string XorUnits(std::string_view text, std::string_view key) {
  std::u16string units = ToUtf16(text);
  const std::u16string mask = ToUtf16(key);
  // With a key of 3 units, unit 4 takes `mask[1]`; an empty key changes nothing.
  for (size_t i = 0; i < units.size() && !mask.empty(); ++i) units[i] ^= mask[i % mask.size()];
  return ToUtf8(units);
}

}  // namespace

std::string Scramble(std::string_view text, std::string_view key) {
  return ToBase64(XorUnits(text, key));
}

std::optional<std::string> Unscramble(std::string_view scrambled, std::string_view key) {
  const auto bytes = FromBase64(scrambled);
  if (!bytes || !IsValidUtf8(*bytes)) return std::nullopt;
  return XorUnits(*bytes, key);
}

}  // namespace ember
