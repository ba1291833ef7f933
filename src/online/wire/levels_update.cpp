/*
 * Writes a map as JSON and reads a list of maps back, replacing what the list held.
 */
#include "online/wire/levels_update.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace ember {

void WriteValue(std::string& out, const LevelContentData& level) {
  Json json = level.ToJson();
  if (level.map.empty()) json["map"] = nullptr;
  out += json.dump();
}

void ReadValue(const Json& json, std::vector<LevelContentData>& levels) {
  levels.clear();
  for (const Json* entry : ElementsOf(json)) {
    // The `try` sits inside the loop, so a bad second entry of three still leaves the first and
    // third.
    try {
      levels.push_back(LevelContentData::FromJson(*entry));
    } catch (const std::exception& error) {
      Log::Error("Skipped an entry that is no map: {}", error.what());
    }
  }
}

}  // namespace ember
