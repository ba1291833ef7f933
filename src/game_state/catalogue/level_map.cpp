/*
 * Reads map files from JSON into `LevelContentData` and writes them back. `Parse` goes through
 * `FromJson`, which turns each cell into text by way of `ReadRows`. Size is not checked while
 * reading: `CheckMapSize` is a separate step for the caller.
 */
#include "game_state/catalogue/level_map.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/text/strings.h"

namespace ember {
namespace {

// Hand-written maps often leave the quotes off a number.
std::string ReadText(const Json& value) {
  if (value.is_structured()) throw std::runtime_error("a map file has a list or object for a text");
  if (value.is_null()) return {};
  // A bare 12 becomes "12", the same key as a quoted one, and null becomes an empty text.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

const Json& RequireList(const Json& value) {
  if (!value.is_array()) throw std::runtime_error("a map must be a list of rows of cells");
  return value;
}

LevelMap ReadRows(const Json& rows) {
  LevelMap map;
  if (rows.is_null()) return map;
  for (const Json& cells : RequireList(rows)) {
    std::vector<CellKey>& row = map.emplace_back();
    for (const Json& cell : RequireList(cells)) row.push_back(ReadText(cell));
  }
  return map;
}

}  // namespace

void CheckMapSize(const LevelMap& map) {
  size_t columns = 0;
  // Rows may differ in length, so the longest one counts. A side of 64 passes and 65 throws.
  for (const auto& row : map) columns = std::max(columns, row.size());
  if (std::max(map.size(), columns) > size_t{kLargestMapSide}) {
    throw std::runtime_error(
        fmt::format("it is {} rows by up to {} cells, and at most {} by {} are taken", map.size(),
                    columns, kLargestMapSide, kLargestMapSide));
  }
}

LevelContentData LevelContentData::Parse(std::string_view text) {
  return FromJson(ParseJson(text));
}

LevelContentData LevelContentData::FromJson(const Json& json) {
  if (!json.is_object()) throw std::runtime_error("a map file must be a JSON object");
  LevelContentData data;
  // Members that are absent keep their defaults. If two differ only in case, the one visited later
  // wins.
  for (const auto& [member, value] : json.items()) {
    if (EqualsIgnoringCase(member, "name")) data.name = ReadText(value);
    if (EqualsIgnoringCase(member, "version")) data.version = ReadText(value);
    if (EqualsIgnoringCase(member, "map")) data.map = ReadRows(value);
    if (EqualsIgnoringCase(member, "other")) data.other = value.dump();
  }
  return data;
}

Json LevelContentData::ToJson() const {
  // `other` is parsed again so that it goes out as JSON and not as a quoted string. It must
  // therefore hold valid JSON, as its default "null" does.
  return {{"name", name}, {"version", version}, {"map", map}, {"other", ParseJson(other)}};
}

std::string LevelContentData::ToText() const { return ToJson().dump(); }

}  // namespace ember
