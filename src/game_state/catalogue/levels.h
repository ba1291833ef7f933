#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_state/catalogue/level_map.h"
#include "game_state/saved/saved_records.h"
#include "platform/core/core.h"

namespace ember {

// The level styles, in the order of their tiers.
inline constexpr auto kStyleNames =
    std::to_array<std::string_view>({"default", "iceland", "fireland"});

// 1 to 3, or -1 for a name that is no style's.
int StyleTier(std::string_view skinName);

// What one cell key yields in a style.
struct LevelDictionaryItem {
  const std::string& ToString() const { return comment; }

  std::string comment;
  CellKey id;
  Template object;
};

// A level style.
class LevelDictionary final : public Component {
 public:
  using Table = std::map<CellKey, Template, std::less<>>;

  // Of two items with one id the later counts.
  Table ToDictionary() const;

  std::vector<LevelDictionaryItem> items;
  std::string skinName = "default";
};

// The source of a campaign level's map.
class LevelContent final : public Component {
 public:
  // Read at the first call and kept. Throws if the resource is missing or is no map file.
  const LevelMap& GetMap();

  std::string resourceName;
  std::optional<std::string> text;  // If set, it stands in for the resource.

 private:
  std::optional<LevelContentData> _content;
};

// The catalogue's entry for a level.
class LevelInfo final : public Component {
 public:
  LevelSettings Settings() const { return LevelSettings(levelName); }

  std::string levelName;  // Its number, in decimal.
  std::string resource = "lvl_1";
  Ref<LevelContent> contentSource;
  int order = 1;                 // Among the campaign's levels, from 0; the catalogue sets it.
  Ref<LevelDictionary> content;  // The style.
  std::string BubblesResource;
  std::string captiveResource = "test_path";
  bool Multiplayer = false;

  // Applied to the saved record at every start of the game.
  bool enableLevel = false;
  bool reset = false;
  bool completed = false;

 private:
  void Start() override;
};

// The map and style of a match.
struct MultiplayerLevelInfo {
  // Throws if there is no `Content`.
  const LevelMap& GetMap() const;

  std::string Name;
  std::optional<LevelContentData> Content;
  std::string Style = "default";
  int Tier = 1;
};

}  // namespace ember
