/*
 * Encrypts and decrypts byte strings with DES through OpenSSL, and derives keys from passwords.
 * Encrypt and Decrypt are the two directions of RunCipher, which makes a new cipher context for
 * each call, so calls share no state. DeriveKey returns a key of just the length that RunCipher
 * demands.
 */
#include "platform/crypto/des.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/crypto/openssl_bytes.h"

namespace ember::Des {
namespace {

std::string RunCipher(std::string_view bytes, std::string_view key, std::string_view iv,
                      bool encrypt) {
  if (key.size() != kBlockSize || iv.size() != kBlockSize) {
    throw std::runtime_error("DES takes a key and an IV of 8 bytes");
  }
  // OpenSSL refuses plain DES; triple DES with one key three times over is the same cipher.
  const std::string tripleKey = fmt::format("{0}{0}{0}", key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes, so one spare block is enough: 13 bytes become 16, and 16 become 24.
  std::string result(bytes.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The order matters: the final call writes behind the `body` bytes of the update. When
  // decrypting it also checks the padding, where a wrong key usually shows.
  if (!context ||
      !EVP_CipherInit(context.get(), EVP_des_ede3_cbc(), InBytes(tripleKey), InBytes(iv),
                      encrypt) ||
      !EVP_CipherUpdate(context.get(), OutBytes(result), &body, InBytes(bytes), ByteCount(bytes)) ||
      !EVP_CipherFinal(context.get(), OutBytes(result) + body, &tail)) {
    throw std::runtime_error("wrong key or damaged data");
  }
  // Cuts off the unused room: 24 bytes that hold a text of 21 decrypt to a body of 16 and a tail
  // of 5.
  result.resize(body + tail);
  return result;
}

}  // namespace

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations) {
  std::string key(kBlockSize, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), ByteCount(password), InBytes(salt), ByteCount(salt),
                              iterations, ByteCount(key), OutBytes(key))) {
    throw std::runtime_error("no key can be derived");
  }
  return key;
}

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunCipher(bytes, key, iv, true);
}

std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
  return RunCipher(bytes, key, iv, false);
}

}  // namespace ember::Des
