/*
 * Scrambles and unscrambles envelope text with the key it holds. With `_useSecure` off both
 * directions copy the text through, and `Decrypt` then accepts any input.
 */
#include "online/wire/encryption.h"

#include "online/online_settings.h"
#include "platform/crypto/scramble.h"

namespace ember {

Encryption Encryption::Configured() { return Encryption(OnlineSettings::Current().envelopeKey); }

std::string Encryption::Encrypt(std::string_view strPlain) const {
  return _useSecure ? Scramble(strPlain, _pass) : std::string(strPlain);
}

std::optional<std::string> Encryption::Decrypt(std::string_view strEncript) const {
  return _useSecure ? Unscramble(strEncript, _pass) : std::string(strEncript);
}

}  // namespace ember
