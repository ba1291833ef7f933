#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/per_boot.h"

namespace ember {

// What the store scrambles with. Data written under one password is absent under another.
struct StoreSecret {
  std::string password;
  std::string salt;

  // The configuration's "store" or "fallbackStore". Throws if it is unusable.
  static StoreSecret FromConfig(std::string_view section);
};

// The game's only way to the preferences: every key and value is scrambled on its way in. A value
// that does not decode or parse reads as absent.
namespace ScrambledPrefs {

// Key-derivation rounds of `Encrypt2`.
inline constexpr int Iterations = 555;
// Off, keys and values pass unscrambled.
inline PerBoot<bool> useSecure{true};

// Until this is called every access warns and uses the configuration's fallback secret.
void Initialize(std::string newPassword, std::string newSalt);
void CheckPasswordSet();

void SetString(std::string_view key, std::string_view value);
std::optional<std::string> FindString(std::string_view key);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
// The value as it lies in the store, still scrambled.
std::string GetRowString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0, bool isDecrypt = false);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0, bool isDecrypt = false);
inline void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
inline bool GetBool(std::string_view key) { return GetInt(key) > 0; }

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();
// While the platform store cannot write, what is set is kept in memory and tried again.
bool CannotSave();
// The save found at the start could not be read: it was kept aside and the store began afresh.
bool SaveWasSetAside();

std::string Encrypt(std::string_view plain, std::string_view password);
std::optional<std::string> Decrypt(std::string_view scrambled, std::string_view password);

// DES under a key derived from the password and the salt. A failure warns and returns the input.
std::string Encrypt2(std::string_view plain, std::string_view password);
std::string Decrypt2(std::string_view encrypted, std::string_view password);
std::string GetIV();

}  // namespace ScrambledPrefs
}  // namespace ember
