/*
 * Converts between raw bytes and padded Base64 through OpenSSL's block functions, with length and
 * padding checked here before decoding.
 */
#include "platform/text/base64.h"

#include <openssl/evp.h>

#include <utility>

#include "platform/crypto/openssl_bytes.h"
#include "platform/text/strings.h"

namespace ember {

std::string ToBase64(std::string_view bytes) {
  // Each started group of three bytes takes four characters, and OpenSSL adds a closing zero: 4
  // bytes need 8 + 1, and the resize drops that one.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(OutBytes(text), InBytes(bytes), ByteCount(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, IsWhiteSpace);

  // OpenSSL takes padding anywhere, and decodes it to zero bytes.
  const size_t digits = std::min(packed.find('='), packed.size());
  const size_t padding = packed.size() - digits;
  if (packed.size() % 4 != 0 || padding > 2 || (padding == 2 && packed.back() != '=')) return {};

  std::string bytes(packed.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(OutBytes(bytes), InBytes(packed), ByteCount(packed));
  if (std::cmp_not_equal(length, bytes.size())) return {};
  // Padding was decoded to zero bytes: "TQ==" gives three, of which one stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace ember
