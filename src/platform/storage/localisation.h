#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/core/system.h"

namespace ember {

// A language: the code it is saved under, its tag in the string tables, and its own name.
struct Language {
  int code;
  std::string_view tag;
  std::string_view name;
};

inline constexpr int kEnglish = 10;

// In the order in which the options list them.
inline constexpr auto kLanguages = std::to_array<Language>({{kEnglish, "en", "English"},
                                                            {30, "ru", "Русский"},
                                                            {14, "fr", "Français"},
                                                            {15, "de", "Deutsch"},
                                                            {34, "es", "Español"},
                                                            {28, "pt", "Português"},
                                                            {21, "it", "Italiano"}});

// The place of a code in `kLanguages`; that of English for any other.
size_t LanguageIndex(int code);

// The language that the environment asks for; English if the game does not speak it.
int DeviceLanguage();

// The texts of every table in assets/strings, in the current language.
class Localisation final : public System {
 public:
  int CurrentLanguage() const { return kLanguages[_language].code; }
  // An unknown code gives English.
  void SetLanguage(int code);

  // A missing translation gives the English text; a missing key is logged and gives itself.
  const std::string& Get(std::string_view key) const;

  static std::vector<std::string> Keys();
  static bool Has(std::string_view key);
  // Exactly what the tables hold: empty if they hold nothing.
  static std::string_view Translation(std::string_view key, int code);

  Signal<> Changed;

 private:
  size_t _language = 0;
};

inline const std::string& Localise(std::string_view key) { return Use<Localisation>().Get(key); }

}  // namespace ember
