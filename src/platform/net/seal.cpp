/*
 * Seals and opens bytes with ChaCha20-Poly1305 through OpenSSL. Both directions share Apply, which
 * sets key and nonce, feeds the associated data and converts the text in place. Seal reads the tag
 * after Finish, whereas Open must supply it before. Library failures throw, but a tag that does
 * not verify gives nothing. The nonce comes from the sequence number alone, so one key must not
 * seal two different texts under the same number.
 */
#include "platform/net/seal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "platform/crypto/openssl_bytes.h"

namespace ember::netcode {
namespace {

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void Check(int result) {
  if (result != 1) throw std::runtime_error("the cryptography library failed");
}

// Passes `text` through the cipher in place, leaving only the tag to be dealt with.
Cipher Apply(bool sealing, Bytes& text, ByteView associated, std::uint64_t sequence, ByteView key) {
  if (key.size() != kKeySize) throw std::invalid_argument("a netcode key must have 32 bytes");
  // Four zero bytes and the eight of the number fill the cipher's 12-byte nonce.
  const Bytes nonce = ByteWriter().Put(std::uint32_t{0}).Put(sequence).Finish();
  Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Check(cipher != nullptr);
  Check(EVP_CipherInit_ex(cipher.get(), EVP_chacha20_poly1305(), nullptr, InBytes(key),
                          InBytes(nonce), sealing));
  const auto feed = [&](unsigned char* out, ByteView in) {
    int written = 0;
    if (in.empty()) return;
    Check(EVP_CipherUpdate(cipher.get(), out, &written, InBytes(in), ByteCount(in)));
  };
  // A null output tells OpenSSL that these bytes are authenticated but not encrypted; they must go
  // in before the text.
  feed(nullptr, associated);
  feed(OutBytes(text), text);
  return cipher;
}

// The result is left to the caller, because in opening a failure means a wrong tag and must not
// throw.
int Finish(const Cipher& cipher) {
  std::array<unsigned char, EVP_MAX_BLOCK_LENGTH> unused;
  int written = 0;
  return EVP_CipherFinal_ex(cipher.get(), unused.data(), &written);
}

}  // namespace

Bytes Seal(ByteView plain, ByteView associated, std::uint64_t sequence, ByteView key) {
  Bytes text(plain);
  Bytes tag(kTagSize, '\0');
  const Cipher cipher = Apply(true, text, associated, sequence, key);
  Check(Finish(cipher));
  Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()));
  return text + tag;
}

std::optional<Bytes> Open(ByteView sealed, ByteView associated, std::uint64_t sequence,
                          ByteView key) {
  if (sealed.size() < kTagSize) return std::nullopt;
  Bytes text(sealed.substr(0, sealed.size() - kTagSize));
  Bytes tag(sealed.substr(text.size()));
  const Cipher cipher = Apply(false, text, associated, sequence, key);
  Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()));
  // The text is already decrypted by now, but it must not leave before the tag has verified.
  if (Finish(cipher) != 1) return std::nullopt;
  return text;
}

Bytes RandomKey() {
  Bytes key(kKeySize, '\0');
  Check(RAND_bytes(OutBytes(key), kKeySize));
  return key;
}

std::uint64_t RandomNumber() { return ByteReader(RandomKey()).Take<std::uint64_t>(); }

}  // namespace ember::netcode
