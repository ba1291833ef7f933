#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

namespace ember {

// A table of numbers in assets/tuning: "enemies/flower" is the member "flower" of enemies.json.
// A missing table or number throws.
class Tuning {
 public:
  explicit Tuning(std::string_view path);

  float Float(std::string_view key) const;
  int Int(std::string_view key) const;
  // For what is more than a number.
  const Json& Value(std::string_view key) const;

  std::vector<std::string> Keys() const;
  // The keys of the table at `path` that anything has read since the program started, so that a
  // check can find a number that nothing reads.
  static std::set<std::string, std::less<>> KeysRead(std::string_view path);

 private:
  std::string _path;
  const Json* _table;
};

}  // namespace ember
