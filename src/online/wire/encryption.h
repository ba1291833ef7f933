#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

// The scrambler of the master and resource servers' envelopes. Every client holds the key, so it
// stops casual eyes and nothing more.
class Encryption {
 public:
  explicit Encryption(std::string pass, bool useSecure = true)
      : _pass(std::move(pass)), _useSecure(useSecure) {}

  // With the running game's key.
  static Encryption Configured();

  std::string Encrypt(std::string_view strPlain) const;
  // Nothing if the text is not Base64 of UTF-8.
  std::optional<std::string> Decrypt(std::string_view strEncript) const;

 private:
  std::string _pass;
  bool _useSecure;
};

}  // namespace ember
