/*
 * Holds the game's content lists and searches them in order, mostly through `FindFirst`.
 * `OnCreate` publishes the object as `Instance`, so lookups through it must come later. The lists'
 * order matters: it decides which duplicate is found, how campaign levels are numbered and where
 * progress ends.
 */
#include "game_state/catalogue/content_dictionary.h"

#include "platform/text/strings.h"

namespace ember {
namespace {

template <class T, class Test>
Ref<T> FindFirst(const std::vector<Ref<T>>& entries, Test matches) {
  const auto found = std::ranges::find_if(entries, matches);
  return found == entries.end() ? nullptr : *found;
}

}  // namespace

void ContentDictionary::OnCreate() {
  Object().KeepAcrossScenes();
  Instance = *this;
  int order = 0;
  for (const Ref<LevelInfo>& level : levels) {
    // Multiplayer levels take no number: campaign, multiplayer, campaign gives 0, none, 1.
    if (!level->Multiplayer) level->order = order++;
  }
}

Ref<MountCardContent> ContentDictionary::FindMount(int mountId) const {
  return FindFirst(mounts, [&](const auto& mount) { return mount->info->mountId == mountId; });
}

Ref<MountCardContent> ContentDictionary::FindMountByName(std::string_view mountName) const {
  return FindFirst(mounts, [&](const auto& mount) { return mount->info->mountName == mountName; });
}

std::vector<Ref<MountCardContent>> ContentDictionary::FindMountsInLeague(int league) const {
  std::vector<Ref<MountCardContent>> found;
  for (const Ref<MountCardContent>& mount : mounts) {
    // The league is worked out from the mount's id, not read from the entry.
    if (ExtUtils::GetLeague(mount->info->mountId) == league) found.push_back(mount);
  }
  return found;
}

Ref<CharacterCardContent> ContentDictionary::FindCharacter(int characterId) const {
  return FindFirst(characters,
                   [&](const auto& rider) { return rider->info->characterId == characterId; });
}

Ref<CharacterCardContent> ContentDictionary::FindCharacterOrDefault(int characterId) const {
  const Ref<CharacterCardContent> found = FindCharacter(characterId);
  // Still gives nothing when there are no riders at all.
  if (found || characters.empty()) return found;
  return characters.front();
}

Ref<LevelInfo> ContentDictionary::FindLevelByName(std::string_view name) const {
  return FindFirst(levels, [&](const auto& level) { return level->levelName == name; });
}

Ref<LevelInfo> ContentDictionary::FindNextLevel(std::string_view name) const {
  // An empty name counts as 0 and so leads to level "1"; "7" leads to "8". A name that is no
  // number has no next level.
  const std::optional<int> number = name.empty() ? 0 : ParseNumber<int>(name);
  if (!number) return nullptr;
  // Widened before adding, so the largest `int` does not overflow.
  const Ref<LevelInfo> next = FindLevelByName(std::to_string(std::int64_t{*number} + 1));
  return next && !next->Multiplayer ? next : nullptr;
}

int ContentDictionary::FindLastFinishedLevelID() const {
  const auto unfinished = std::ranges::find_if_not(
      levels, [](const auto& level) { return level->Settings().Completed(); });
  // The index of the first unfinished level is the count before it: done, done, open, done gives
  // 2. If all are completed it is the size of the list.
  return static_cast<int>(unfinished - levels.begin());
}

Ref<LevelDictionary> ContentDictionary::FindStyleByName(std::string_view skinName) const {
  return FindFirst(levelDictionaries,
                   [&](const auto& style) { return style->skinName == skinName; });
}

std::optional<LevelContentData> ContentDictionary::FindMultiplayerLevel(
    std::string_view name) const {
  const auto found = std::ranges::find(multiplayerLevels, name, &LevelContentData::name);
  if (found == multiplayerLevels.end()) return std::nullopt;
  return *found;
}

}  // namespace ember
