/*
 * Tests places against the current level's map and, before a match, makes sure that the level has
 * a map at all. Both tests end in the one for cells, which answers false while no level or no
 * content is set.
 */
#include "online/match/match_map.h"

#include <cmath>

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "online/maps/multiplayer_level_data_loader.h"
#include "screens/match_setup/level_skin_selection.h"

namespace ember {
namespace {

LevelContentData HeldMap(const std::string& name) {
  if (auto named = ContentDictionary::Instance->FindMultiplayerLevel(name)) return *named;
  return MultiplayerLevelDataLoader::AnyHeldMap();
}

}  // namespace

bool OnMatchMap(NavigationCell cell) {
  const auto& level = GameData::CurrentMultiplayerLevel();
  if (!level || !level->Content || cell.x < 0 || cell.y < 0) return false;
  const LevelMap& map = level->Content->map;
  // The columns may differ in length, so y is tested against the column that x picks, and only
  // after x itself is known to fit.
  return cell.x < std::ssize(map) && cell.y < std::ssize(map[static_cast<size_t>(cell.x)]);
}

bool OnMatchMap(const Vec3& position) {
  // Far beyond any map, and short of where rounding to a cell would overflow.
  constexpr float kFarOff = 1e6f;
  const bool near = std::abs(position.x) < kFarOff && std::abs(position.y) < kFarOff &&
                    std::abs(position.z) < kFarOff;  // False for what is not finite.
  return near && OnMatchMap(ExtUtils::PosToNavigationGrid(position));
}

void HoldMatchMap() {
  std::optional<MultiplayerLevelInfo> level = GameData::CurrentMultiplayerLevel();
  if (level && level->Content) return;
  if (!level) {
    // The selection counts from 0 and the level's Tier from 1: a selection of 0 takes the first
    // style name and becomes Tier 1.
    const int tier = std::clamp<int>(LevelSkinSelectionController::MultiplayerLevelTier, 0,
                                     std::ssize(kStyleNames) - 1);
    level = MultiplayerLevelInfo{.Style = std::string(kStyleNames[static_cast<size_t>(tier)]),
                                 .Tier = tier + 1};
  }
  level->Content = HeldMap(level->Name);
  Log::Debug("The match map '{}' is not held; '{}' is played instead", level->Name,
             level->Content->name);
  // Works on a copy until here, so the new name and content reach GameData together.
  level->Name = level->Content->name;
  GameData::SetCurrentMultiplayerLevel(std::move(level));
}

}  // namespace ember
