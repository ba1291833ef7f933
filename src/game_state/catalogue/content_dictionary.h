#pragma once

#include <string_view>
#include <vector>

#include "game_state/catalogue/characters.h"
#include "game_state/catalogue/levels.h"
#include "game_state/catalogue/mounts.h"

namespace ember {

// The catalogue, which lives for the whole run. A lookup gives the first match, or nothing.
class ContentDictionary final : public Component {
 public:
  static inline Ref<ContentDictionary> Instance;

  Ref<MountCardContent> FindMount(int mountId) const;
  Ref<MountCardContent> FindMountByName(std::string_view mountName) const;
  std::vector<Ref<MountCardContent>> FindMountsInLeague(int league) const;
  Ref<CharacterCardContent> FindCharacter(int characterId) const;
  // A rider of another copy of the game that this one lacks looks like a new player's.
  Ref<CharacterCardContent> FindCharacterOrDefault(int characterId) const;

  Ref<LevelInfo> FindLevelByName(std::string_view name) const;
  // The campaign level with the next number; the first one for an empty name.
  Ref<LevelInfo> FindNextLevel(std::string_view name) const;
  // How many levels are completed before the first that is not.
  int FindLastFinishedLevelID() const;

  Ref<LevelDictionary> FindStyleByName(std::string_view skinName) const;
  // A copy, since a download may replace the list during a match.
  std::optional<LevelContentData> FindMultiplayerLevel(std::string_view name) const;

  std::vector<Ref<MountCardContent>> mounts;
  std::vector<Ref<CharacterCardContent>> characters;
  std::vector<Ref<LevelInfo>> levels;
  std::vector<Ref<LevelDictionary>> levelDictionaries;
  std::vector<LevelContentData> multiplayerLevels;  // Filled by the map download.
  Ref<GameObject> debugFlag;

 private:
  void OnCreate() override;
};

}  // namespace ember
