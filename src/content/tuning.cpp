/*
 * Looks up numbers in JSON assets, one file for each first part of a path, and keeps every file
 * that it has read. A `Tuning` holds its path and a pointer to its table inside such a file.
 * `Float`, `Int` and `ForStyle` all go through `Value`, which notes the key as read, and then
 * through `Number`, which rejects what is not a number. `KeysRead` gives those notes back.
 */
#include "content/tuning.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game_state/catalogue/levels.h"

namespace ember {
namespace {

// "enemies/golem" gives "enemies". Without a slash `find` returns `npos`, and `min` then takes the
// whole path.
std::string_view FileOf(std::string_view path) {
  return path.substr(0, std::min(path.find('/'), path.size()));
}

std::string FileName(std::string_view path) { return fmt::format("tuning/{}.json", FileOf(path)); }

// Entries of a `std::map` stay where they are when others are added, so the pointers that `Tuning`
// keeps into these files remain valid.
const Json& File(std::string_view name) {
  static std::map<std::string, Json, std::less<>> files;
  if (const auto found = files.find(name); found != files.end()) return found->second;
  return files.emplace(name, ReadJsonAsset(FileName(name))).first->second;
}

std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& Reads() {
  static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> reads;
  return reads;
}

}  // namespace

Tuning::Tuning(std::string_view path) : Tuning(path, File(FileOf(path))) {}

// The rest of the path serves as a JSON pointer: "enemies/golem" leaves "/golem", and a bare
// "enemies" leaves an empty pointer, which means the whole file. `file` must outlive this object.
Tuning::Tuning(std::string_view path, const Json& file) : _path(path) {
  const Json::json_pointer pointer(_path.substr(FileOf(path).size()));
  if (!file.contains(pointer)) {
    throw std::runtime_error(fmt::format("{} has no tuning table {}", FileName(path), _path));
  }
  _table = &file.at(pointer);
}

float Tuning::Float(std::string_view key) const { return Number(Value(key), key).get<float>(); }

// A fraction is cut off, so 2.7 gives 2, whereas `EnemyBreed::Int` rounds.
int Tuning::Int(std::string_view key) const { return Number(Value(key), key).get<int>(); }

// A single number holds for every tier, which is then not checked. In a list, tier 2 reads index
// 1, and a list that is too short throws.
float Tuning::ForStyle(std::string_view key, int tier) const {
  const Json& value = Value(key);
  if (!value.is_array()) return Number(value, key).get<float>();
  const auto style = static_cast<size_t>(tier - 1);
  const std::string_view name = kStyleNames.at(style);
  if (style >= value.size()) {
    throw std::runtime_error(
        fmt::format("{} lists no number for the style {}: a list gives one for each of {}",
                    Place(key), name, fmt::join(kStyleNames, ", ")));
  }
  return Number(value[style], key, name).get<float>();
}

const Json& Tuning::Value(std::string_view key) const {
  const auto found = _table->find(key);
  if (found == _table->end()) throw std::runtime_error(fmt::format("{} is missing", Place(key)));
  // Noted only once the key is found. The test with `contains` saves building a string on repeated
  // reads.
  if (auto& read = Reads()[_path]; !read.contains(key)) read.emplace(key);
  return *found;
}

std::vector<std::string> Tuning::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, _] : _table->items()) keys.push_back(key);
  return keys;
}

// A copy, so later reads do not show in it. The path must be spelt as it was for the constructor.
std::set<std::string, std::less<>> Tuning::KeysRead(std::string_view path) {
  const auto found = Reads().find(path);
  return found == Reads().end() ? std::set<std::string, std::less<>>{} : found->second;
}

const Json& Tuning::Number(const Json& value, std::string_view key, std::string_view style) const {
  if (value.is_number()) return value;
  const std::string forStyle = style.empty() ? "" : fmt::format(" for the style {}", style);
  throw std::runtime_error(
      fmt::format("{}{} is {}, not a number", Place(key), forStyle, value.dump()));
}

// For "health" in "enemies/golem" this reads: tuning/enemies.json: golem's "health".
std::string Tuning::Place(std::string_view key) const {
  return fmt::format("{}: {}'s \"{}\"", FileName(_path), _path.substr(_path.rfind('/') + 1), key);
}

}  // namespace ember
