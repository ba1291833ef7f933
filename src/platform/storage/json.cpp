#include "platform/storage/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/storage/assets.h"

namespace ember {

Json ParseJson(std::string_view text) {
  // Copying and printing a value recurse, so depth from outside could overflow the stack.
  constexpr int kDeepest = 64;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepest) throw std::runtime_error("JSON is nested too deeply");
    return true;
  });
}

Json ReadJsonAsset(std::string_view path) {
  const std::string text = Assets::ReadRequired(path);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace ember
