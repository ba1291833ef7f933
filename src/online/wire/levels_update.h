#pragma once

#include "game_state/catalogue/level_map.h"
#include "platform/storage/record.h"

namespace ember {

// A map without rows is written with "map" null.
void WriteValue(std::string& out, const LevelContentData& level);
// An entry that is no map is logged and left out.
void ReadValue(const Json& json, std::vector<LevelContentData>& levels);

// The payload of a `ResourceMessage`: on the way out the maps that are held, without their rows,
// and on the way back the maps to store.
struct RMMultiplayerLevelsUpdate {
  NullableList<LevelContentData> Levels;
  EMBER_FIELDS(Levels)
};

}  // namespace ember
