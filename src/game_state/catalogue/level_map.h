#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

namespace ember {

// What stands on a cell, as a style's table names it.
using CellKey = std::string;
// Rows from the top, each from the left. They may differ in length.
using LevelMap = std::vector<std::vector<CellKey>>;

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
