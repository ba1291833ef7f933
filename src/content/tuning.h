#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

namespace ember {

// A table of numbers in assets/tuning: "enemies/flower" is the member "flower" of enemies.json.
// A missing table or number, or one that is not a number, throws, naming the file, the table and
// the key.
class Tuning {
 public:
  explicit Tuning(std::string_view path);
  // The table at `path` of a file read elsewhere, such as a test's. The file must outlive it.
  Tuning(std::string_view path, const Json& file);

  float Float(std::string_view key) const;
  int Int(std::string_view key) const;
  // A number given once, or in a list with one for each style, for the style of `tier` (from 1).
  float ForStyle(std::string_view key, int tier) const;
  // For what is more than a number.
  const Json& Value(std::string_view key) const;

  std::vector<std::string> Keys() const;
  // The keys of the table at `path` that anything has read since the program started, so that a
  // check can find a number that nothing reads.
  static std::set<std::string, std::less<>> KeysRead(std::string_view path);

 private:
  // `value`, which throws unless it is a number; `style` if it is one of a list.
  const Json& Number(const Json& value, std::string_view key, std::string_view style = {}) const;
  // Where the number of `key` is, for what is thrown.
  std::string Place(std::string_view key) const;

  std::string _path;
  const Json* _table;
};

}  // namespace ember
