/*
 * Makes a random UUID as text from 16 bytes of OpenSSL's generator.
 */
#include "platform/crypto/guid.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>

namespace ember {

std::string NewGuid() {
  std::array<unsigned char, 16> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes");
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4, variant 1.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // Each position counts the hyphens already put in: 13 is twelve digits and one hyphen.
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace ember
