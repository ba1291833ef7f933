/*
 * Turns the entries of the level catalogue into what play needs: a style name into a tier, a list
 * of items into a lookup table, and a resource or a match entry into a parsed map.
 */
#include "game_state/catalogue/levels.h"

#include "platform/storage/text_resources.h"

namespace ember {

int StyleTier(std::string_view skinName) {
  const auto found = std::ranges::find(kStyleNames, skinName);
  // Indices count from 0 and tiers from 1, so "iceland" at index 1 gives 2.
  return found == kStyleNames.end() ? -1 : static_cast<int>(found - kStyleNames.begin()) + 1;
}

LevelDictionary::Table LevelDictionary::ToDictionary() const {
  Table table;
  for (const LevelDictionaryItem& item : items) table[item.id] = item.object;
  return table;
}

const LevelMap& LevelContent::GetMap() {
  if (!_content) {
    if (!text) text = LoadTextResource(resourceName);
    if (!text) throw std::runtime_error(fmt::format("there is no map '{}'", resourceName));
    _content = LevelContentData::Parse(*text);
  }
  return _content->map;
}

void LevelInfo::Start() {
  const LevelSettings saved = Settings();
  // Clearing comes first, so an entry with both `reset` and `enableLevel` ends up available, with
  // its completion and reward cleared.
  if (reset) {
    saved.SetAvailable(false);
    saved.SetCompleted(false);
    saved.SetRewardGiven(false);
  }
  if (enableLevel) saved.SetAvailable(true);
  if (completed) saved.SetCompleted(true);
}

const LevelMap& MultiplayerLevelInfo::GetMap() const {
  if (!Content) throw std::runtime_error(fmt::format("there is no match map '{}'", Name));
  return Content->map;
}

}  // namespace ember
