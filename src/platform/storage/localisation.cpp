/*
 * Looks up texts by key and language in one table, which is read from the string files on first
 * use and then shared by every caller. A language is handled as its place in `kLanguages`, which
 * is also its column in the table. An instance holds only which column is current.
 */
#include "platform/storage/localisation.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/assets.h"
#include "platform/storage/json.h"

namespace ember {
namespace {

using Table = std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>>;

// A key found in two files is logged, and the later file in sorted order replaces all its texts. A
// missing translation is stored as an empty text.
Table ReadTables() {
  Table table;
  for (const std::string& name : Assets::List("strings", ".json")) {
    const Json file = ReadJsonAsset(fmt::format("strings/{}.json", name));
    for (const auto& [key, texts] : file.items()) {
      const auto [entry, isNew] = table.try_emplace(key);
      if (!isNew) Log::Error("strings/{}.json repeats the text '{}'", name, key);
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        entry->second[i] = texts.value(std::string(kLanguages[i].tag), "");
      }
    }
  }
  return table;
}

const Table& Texts() {
  static const Table table = ReadTables();
  return table;
}

// Returns the key as its own text. The set owns the copy, so the reference stays good after the
// caller's key is gone, and it also limits the log to one line for each key.
const std::string& StandInFor(std::string_view key) {
  static std::set<std::string, std::less<>> missing;
  const auto [entry, isNew] = missing.emplace(key);
  if (isNew) Log::Error("There is no text '{}'", key);
  return *entry;
}

}  // namespace

size_t LanguageIndex(int code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  return found == kLanguages.end() ? 0 : found - kLanguages.begin();
}

// The first variable that is not empty decides, even if the game lacks its language. "fr_CA.UTF-8"
// is cut to "fr", and of a list such as "de:fr" only "de" counts.
int DeviceLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view tag = locale.substr(0, locale.find_first_of("_.@:-"));
    const auto found = std::ranges::find(kLanguages, tag, &Language::tag);
    return found == kLanguages.end() ? kEnglish : found->code;
  }
  return kEnglish;
}

void Localisation::SetLanguage(int code) {
  const size_t language = LanguageIndex(code);
  // Listeners hear only of a real change.
  if (std::exchange(_language, language) != language) Changed.Raise();
}

const std::string& Localisation::Get(std::string_view key) const {
  const auto found = Texts().find(key);
  if (found == Texts().end()) return StandInFor(key);
  const std::string& text = found->second[_language];
  // English is the first column.
  return text.empty() ? found->second.front() : text;
}

std::vector<std::string> Localisation::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Texts()) keys.push_back(entry.first);
  return keys;
}

bool Localisation::Has(std::string_view key) { return Texts().contains(key); }

// The view points into the shared table, so it stays valid while the program runs.
std::string_view Localisation::Translation(std::string_view key, int code) {
  const auto found = Texts().find(key);
  if (found == Texts().end()) return {};
  return found->second[LanguageIndex(code)];
}

}  // namespace ember
