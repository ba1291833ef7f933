#pragma once

#include <string>
#include <string_view>

// DES in CBC mode with PKCS #7 padding. Everything here throws `std::runtime_error` on failure.
namespace ember::Des {

// Of a block, a key and an initialisation vector.
inline constexpr size_t kBlockSize = 8;

// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations);

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv);

}  // namespace ember::Des
