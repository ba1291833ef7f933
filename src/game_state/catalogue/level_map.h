#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

namespace ember {

// The most rows of a map, and cells of a row, that are ever built: far more than the largest that
// ships (29 rows, 44 cells a row), and far less than what would slow the game.
inline constexpr int kLargestMapSide = 64;

// What stands on a cell, as a style's table names it.
using CellKey = std::string;
// Rows from the top, each from the left. They may differ in length.
using LevelMap = std::vector<std::vector<CellKey>>;

// Throws `std::runtime_error`, saying why, for a map larger than `kLargestMapSide` either way.
void CheckMapSize(const LevelMap& map);

// A map file.
struct LevelContentData {
  // Both match members whatever their case and skip unknown ones. They throw `std::exception` for
  // what is no map file.
  static LevelContentData Parse(std::string_view text);
  static LevelContentData FromJson(const Json& json);

  Json ToJson() const;
  std::string ToText() const;

  bool operator==(const LevelContentData&) const = default;

  std::string name;
  std::string version;
  LevelMap map;
  std::string other = "null";  // Free-form JSON, kept as text and written back unchanged.
};

}  // namespace ember
