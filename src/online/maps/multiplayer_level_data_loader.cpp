/*
 * Keeps the match maps on disk in step with the resource server, and the catalogue in step with
 * the disk. `CheckUpdates` tells the server which maps are held and fills the catalogue from them
 * at once; `Exchange` stores what comes back and fills it again. Parsed files are cached in
 * `_read` by path, time and size, so whoever writes a file must drop its entry. A map that fails
 * `CheckArena` on arrival is stored without cells, which keeps it known to the server but out of
 * play.
 */
#include "online/maps/multiplayer_level_data_loader.h"

#include <nlohmann/json.hpp>

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_types.h"
#include "level_play/field/level_controller.h"
#include "online/matchmaking/matchmaking_client.h"
#include "online/wire/envelopes.h"
#include "online/wire/levels_update.h"
#include "platform/core/beside.h"
#include "platform/net/http.h"
#include "platform/storage/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace ember {
namespace {

constexpr std::string_view kFolderName = "MultiplayerLevels";
constexpr std::string_view kBuiltInMap = "levels/lvl-mp-1.json";
constexpr std::string_view kExtension = ".json";
// Well within what any file system takes as one name.
constexpr size_t kLongestName = 200;
// Several times the text of the largest map that is taken, so that a larger file is refused
// unread.
constexpr std::uintmax_t kLargestFile = 256 << 10;

// The file of a map, or nothing if its name would lead out of the folder or is not a file name.
std::optional<std::filesystem::path> FileOf(const std::filesystem::path& folder,
                                            const std::string& name) {
  // The length 3 is given because the literal holds a NUL, at which a `string_view` made without
  // it would end.
  const bool plain = !name.empty() && name.size() <= kLongestName &&
                     name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
  if (!plain) return std::nullopt;
  std::filesystem::path file = folder / (name + std::string(kExtension));
  // With the extension added, even ".." is a plain name, "...json". This catches what is left,
  // such as a drive letter on Windows, which would replace the folder when joined to it.
  if (file.parent_path() != folder) return std::nullopt;
  return file;
}

}  // namespace

void MultiplayerLevelDataLoader::OnCreate() {
  Instance = *this;
  _folder = Use<DataFolder>().Path() / kFolderName;
}

void MultiplayerLevelDataLoader::CheckUpdates() {
  if (_isUpdating) return;
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  if (error) Log::Error("Cannot make the folder of maps: {}", error.message());
  // Refused maps are named too, so that the server does not send them again.
  std::vector<LevelContentData> held;
  for (const HeldMap& file : ReadFolder()) {
    LevelContentData& record = held.emplace_back(*file.map);
    // Only the copy loses its cells, which the request does not need; the map in `_read` stays
    // whole for the reload below.
    record.map.clear();
  }
  StartRoutine(Exchange(std::move(held)), "Exchange");
  LoadUpdatedLevels();
}

Routine MultiplayerLevelDataLoader::Exchange(std::vector<LevelContentData> held) {
  _isUpdating = true;
  const ResourceMessage request{ResourceMessageType::UpdateMultiplayerLevels,
                                RMMultiplayerLevelsUpdate{std::move(held)}};
  const HttpCall call = Use<Http>().Put(ResourceServerIPPort, request.Pack());
  co_await call.Finished();
  if (call.Failed()) {
    LogRequestFailure(ResourceServerIPPort, call);
  } else {
    // A reply may be megabytes of text.
    Beside reading([body = call.Body(), key = Encryption::Configured()] {
      const auto reply = ResourceMessage::Unpack(body, key);
      if (!reply) throw std::runtime_error("the reply is no message of the resource server");
      return reply->RM.As<RMMultiplayerLevelsUpdate>();
    });
    co_await reading.Finished();
    // Errors from the worker's reading and from `Store` both end here, so that `_isUpdating` is
    // still reset below. If it stayed true, `CheckUpdates` would never ask again.
    try {
      const RMMultiplayerLevelsUpdate update = reading.Result();
      Store(update.Levels);
      Log::Debug("Updated {} files.", update.Levels.size());
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
  // Also worth doing after an error, as `Store` may have written some maps before it threw.
  LoadUpdatedLevels();
  _isUpdating = false;
}

void MultiplayerLevelDataLoader::Store(const std::vector<LevelContentData>& maps) {
  for (const LevelContentData& map : maps) {
    const auto file = FileOf(_folder, map.name);
    if (!file) {
      Log::Error("A map's name is no file name, and it is not stored: {:?}", map.name);
      continue;
    }
    const std::string text = StoredText(map);
    if (text.size() > kLargestFile) {
      Log::Error("The map {:?} is not stored: even without its cells its text is too long",
                 map.name);
      continue;
    }
    // A bad name or an overlong text skips one map, but a failed write ends the whole batch.
    if (!WriteFileAtomically(*file, text)) {
      throw std::runtime_error("cannot write " + file->string());
    }
    // A rewritten file can have the same size and, on a coarse clock, the same time, so the
    // comparison in `ReadFolder` might miss the change.
    _read.erase(*file);
  }
}

std::string MultiplayerLevelDataLoader::StoredText(const LevelContentData& map) {
  try {
    CheckArena(map);
    std::string text = map.ToText() + "\n";
    if (text.size() > kLargestFile) throw std::runtime_error("its text is too long");
    return text;
  } catch (const std::exception& error) {
    if (_refused.emplace(map.name, map.version).second) {
      Log::Error("The map {:?} of version {:?} is kept out of play: {}", map.name, map.version,
                 error.what());
    }
  }
  // Name and version remain, so `CheckUpdates` can still list the map, and `ReadMapFile` knows it
  // as refused by its missing cells.
  LevelContentData record = map;
  record.map.clear();
  Json json = record.ToJson();
  json["map"] = nullptr;
  return json.dump() + "\n";
}

// The pointers returned lead into `_read`. Adding other files does not move them, but reading the
// same file anew or erasing it in `Store` ends their use, so callers copy what they need at once.
std::vector<MultiplayerLevelDataLoader::HeldMap> MultiplayerLevelDataLoader::ReadFolder() {
  std::vector<HeldMap> held;
  std::error_code missing;
  // Given an error code, a missing folder yields an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(_folder, missing)) {
    const std::filesystem::path& path = entry.path();
    if (!path.string().ends_with(kExtension)) continue;
    std::error_code gone;
    // If the file vanishes after it was listed, `file_size` gives the largest `uintmax_t`, which
    // `ReadMapFile` then refuses as over `kLargestFile`.
    HeldFile now{.written = entry.last_write_time(gone), .size = entry.file_size(gone)};
    auto known = _read.find(path);
    if (known == _read.end() || known->second.written != now.written ||
        known->second.size != now.size) {
      known = _read.insert_or_assign(path, ReadMapFile(path, std::move(now))).first;
    }
    // A file that failed to parse stays in `_read` without a map, so it is left out here and not
    // tried again until its time or size changes.
    if (const HeldFile& file = known->second; file.map) held.push_back({&*file.map, file.playable});
  }
  return held;
}

MultiplayerLevelDataLoader::HeldFile MultiplayerLevelDataLoader::ReadMapFile(
    const std::filesystem::path& file, HeldFile held) const {
  try {
    if (held.size > kLargestFile) {
      throw std::runtime_error("it is too large to be a map that is played");
    }
    const auto text = ember::ReadFile(file);
    if (!text) throw std::runtime_error("it cannot be read");
    held.map = LevelContentData::Parse(*text);
  } catch (const std::exception& error) {
    Log::Error("Skipped the map file {}: {}", file.filename().string(), error.what());
    return held;
  }
  // A refused map is kept without cells, and was said to be refused when it came.
  if (held.map->map.empty()) return held;
  try {
    CheckArena(*held.map);
    held.playable = true;
  } catch (const std::exception& error) {
    Log::Error("Skipped the map file {}: {}", file.filename().string(), error.what());
    // The record is still named to the server, while `playable` stays false and keeps it out of
    // the catalogue.
    held.map->map.clear();
  }
  return held;
}

void MultiplayerLevelDataLoader::CheckArena(const LevelContentData& map) {
  CheckMapSize(map.map);
  // Start places depend on the style's dictionary, so without a catalogue only the size is
  // checked. With one, a single style that seats too few refuses the map.
  if (!ContentDictionary::Instance) return;
  for (const Ref<LevelDictionary>& style : ContentDictionary::Instance->levelDictionaries) {
    const int places = CountStartPlaces(map.map, style->ToDictionary());
    if (places < kMatchPlayers) {
      throw std::runtime_error(
          fmt::format("it seats {} of the {} players of a match in the style {:?}", places,
                      kMatchPlayers, style->skinName));
    }
  }
}

void MultiplayerLevelDataLoader::LoadUpdatedLevels() {
  std::vector<LevelContentData> maps;
  for (const HeldMap& file : ReadFolder()) {
    if (file.playable) maps.push_back(*file.map);
  }
  // The catalogue's list is thus not left empty by a reload. `OfflineMode` is not reset here when
  // a later reload does find maps.
  if (maps.empty()) {
    maps.push_back(BuiltInMap());
    OfflineMode = true;
  }
  if (ContentDictionary::Instance) ContentDictionary::Instance->multiplayerLevels = std::move(maps);
}

LevelContentData MultiplayerLevelDataLoader::BuiltInMap() {
  return LevelContentData::Parse(Assets::ReadRequired(kBuiltInMap));
}

LevelContentData MultiplayerLevelDataLoader::AnyHeldMap() {
  const auto& catalogue = ContentDictionary::Instance;
  // The list may still be empty if no reload has run since the catalogue was made.
  if (catalogue && !catalogue->multiplayerLevels.empty()) {
    return catalogue->multiplayerLevels.front();
  }
  return BuiltInMap();
}

}  // namespace ember
