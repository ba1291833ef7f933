#include "content/tuning.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace ember {
namespace {

const Json& File(std::string_view name) {
  static std::map<std::string, Json, std::less<>> files;
  if (const auto found = files.find(name); found != files.end()) return found->second;
  return files.emplace(name, ReadJsonAsset(fmt::format("tuning/{}.json", name))).first->second;
}

std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& Reads() {
  static std::map<std::string, std::set<std::string, std::less<>>, std::less<>> reads;
  return reads;
}

}  // namespace

Tuning::Tuning(std::string_view path) : _path(path) {
  const size_t slash = std::min(path.find('/'), path.size());
  _table = &File(path.substr(0, slash)).at(Json::json_pointer(_path.substr(slash)));
}

float Tuning::Float(std::string_view key) const { return Value(key).get<float>(); }

int Tuning::Int(std::string_view key) const { return Value(key).get<int>(); }

const Json& Tuning::Value(std::string_view key) const {
  const auto found = _table->find(key);
  if (found == _table->end()) {
    throw std::runtime_error(fmt::format("the tuning table {} has no {}", _path, key));
  }
  if (auto& read = Reads()[_path]; !read.contains(key)) read.emplace(key);
  return *found;
}

std::vector<std::string> Tuning::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, _] : _table->items()) keys.push_back(key);
  return keys;
}

std::set<std::string, std::less<>> Tuning::KeysRead(std::string_view path) {
  const auto found = Reads().find(path);
  return found == Reads().end() ? std::set<std::string, std::less<>>{} : found->second;
}

}  // namespace ember
