/*
 * Turns typed reads and writes into text entries in the platform preferences. A setter formats its
 * value, scrambles key and value under the current password and stores the pair; a getter
 * scrambles the key in the same way to find the entry, then unscrambles and parses it. Lookup
 * therefore relies on equal keys scrambling to equal texts. `Initialize` has to come before the
 * first real access, or entries are sought and written under the fallback password.
 */
#include "game_state/saved/scrambled_prefs.h"

#include "platform/core/log.h"
#include "platform/crypto/des.h"
#include "platform/crypto/scramble.h"
#include "platform/storage/config.h"
#include "platform/storage/preferences.h"
#include "platform/text/base64.h"
#include "platform/text/strings.h"

namespace ember {

StoreSecret StoreSecret::FromConfig(std::string_view section) {
  const auto read = [section](std::string_view name) {
    // For the section "fallbackStore" this reads "fallbackStore.password" and
    // "fallbackStore.salt".
    const std::string path = fmt::format("{}.{}", section, name);
    const std::string text = Use<Config>().String(path);
    // Only an ASCII password unscrambles every text, and the salt has to fill an IV.
    const bool ascii = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    if (!ascii || text.size() < Des::kBlockSize) {
      Use<Config>().Reject(path, "must be at least 8 ASCII characters");
    }
    return text;
  };
  return {read("password"), read("salt")};
}

namespace ScrambledPrefs {
namespace {

// Until `Initialize`, the configuration's fallback stands in for the two texts.
PerBoot<bool> hasSetPassword{false};
PerBoot<std::string> strPassword;
PerBoot<std::string> strSalt;

StoreSecret Secret() {
  return hasSetPassword ? StoreSecret{strPassword, strSalt}
                        : StoreSecret::FromConfig("fallbackStore");
}

std::string Stored(std::string_view text) { return Encrypt(text, Secret().password); }

std::optional<std::string> FindStored(std::string_view key) {
  CheckPasswordSet();
  return Use<Preferences>().Get(Stored(key));
}

}  // namespace

void Initialize(std::string newPassword, std::string newSalt) {
  strPassword = std::move(newPassword);
  strSalt = std::move(newSalt);
  hasSetPassword = true;
}

void CheckPasswordSet() {
  if (!hasSetPassword) Log::Warning("Set Your Own Password & Salt!!!");
}

void SetString(std::string_view key, std::string_view value) {
  CheckPasswordSet();
  Use<Preferences>().Set(Stored(key), Stored(value));
}

std::optional<std::string> FindString(std::string_view key) {
  const auto stored = FindStored(key);
  return stored ? Decrypt(*stored, Secret().password) : std::nullopt;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return FindString(key).value_or(std::string(defaultValue));
}

std::string GetRowString(std::string_view key, std::string_view defaultValue) {
  // The default is scrambled as well, so the caller gets the same form whether or not the key was
  // found.
  return FindStored(key).value_or(Stored(defaultValue));
}

void SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }

int GetInt(std::string_view key, int defaultValue, bool /*isDecrypt*/) {
  // A missing or undecodable value arrives here as an empty text, which is no number, so it ends
  // in the default just as a malformed number does. The third parameter has no effect.
  return ParseNumber<int>(GetString(key)).value_or(defaultValue);
}

void SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

float GetFloat(std::string_view key, float defaultValue, bool /*isDecrypt*/) {
  return ParseNumber<float>(GetString(key)).value_or(defaultValue);
}

// Tests for a readable value, not for mere presence: an entry that does not unscramble counts as
// missing although it still lies in the store.
bool HasKey(std::string_view key) { return FindString(key).has_value(); }

void DeleteKey(std::string_view key) { Use<Preferences>().DeleteKey(Stored(key)); }

void DeleteAll() { Use<Preferences>().DeleteAll(); }

void Save() {
  CheckPasswordSet();
  Use<Preferences>().Flush();
}

bool CannotSave() { return Use<Preferences>().Failing(); }

bool SaveWasSetAside() { return Use<Preferences>().SetAside().has_value(); }

std::string Encrypt(std::string_view plain, std::string_view password) {
  return useSecure ? Scramble(plain, password) : std::string(plain);
}

std::optional<std::string> Decrypt(std::string_view scrambled, std::string_view password) {
  return useSecure ? Unscramble(scrambled, password) : std::string(scrambled);
}

std::string Encrypt2(std::string_view plain, std::string_view password) {
  try {
    const std::string salt = GetIV();
    const std::string key = Des::DeriveKey(password, salt, Iterations);
    // The salt travels unencrypted in front of the cipher text, because `Decrypt2` needs it to
    // derive the same key. Its first block also serves as the IV.
    return ToBase64(salt + Des::Encrypt(plain, key, salt.substr(0, Des::kBlockSize)));
  } catch (const std::exception& error) {
    Log::Warning("Encrypt Exception: {}", error.what());
    return std::string(plain);
  }
}

std::string Decrypt2(std::string_view encrypted, std::string_view password) {
  try {
    const auto bytes = FromBase64(encrypted);
    // Only the length comes from the current secret; the salt itself is taken from the text. With
    // a salt of 12 characters, bytes 0 to 11 are the salt and the rest is cipher text. The salt
    // may thus change between encrypting and decrypting, but its length may not.
    const size_t saltLength = GetIV().size();
    if (!bytes || bytes->size() < saltLength) throw std::runtime_error("not an encrypted text");
    const std::string salt = bytes->substr(0, saltLength);
    const std::string key = Des::DeriveKey(password, salt, Iterations);
    return Des::Decrypt(bytes->substr(saltLength), key, salt.substr(0, Des::kBlockSize));
  } catch (const std::exception& error) {
    Log::Warning("Decrypt Exception: {}", error.what());
    return std::string(encrypted);
  }
}

// Returns the whole salt, which can be longer than an IV, so callers cut it to the block size.
std::string GetIV() { return Secret().salt; }

}  // namespace ScrambledPrefs
}  // namespace ember
