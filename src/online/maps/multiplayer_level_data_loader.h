#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "game_state/catalogue/level_map.h"
#include "platform/core/core.h"

namespace ember {

// Keeps the folder of match maps up to date with the resource server, and the catalogue's list of
// match maps up to date with the folder.
class MultiplayerLevelDataLoader final : public Component {
 public:
  // The last one made.
  static inline Ref<MultiplayerLevelDataLoader> Instance;

  // Asks the resource server for new and changed maps, unless it is being asked already, and
  // reloads the list at once from what is held.
  void CheckUpdates();
  // Fills the catalogue's list from the folder, or with the built-in map if it holds none.
  void LoadUpdatedLevels();

  // The map that ships with the game.
  static LevelContentData BuiltInMap();
  // The first map in the list, or the built-in one.
  static LevelContentData AnyHeldMap();
  // Throws, saying why, for a map that no match can be played on: too large, or with fewer start
  // places than a match holds players.
  static void CheckArena(const LevelContentData& map);

  const std::filesystem::path& DataPath() const { return _folder; }
  bool IsUpdating() const { return _isUpdating; }

  std::string ResourceServerIPPort;
  // A reload of this run found no stored map.
  bool OfflineMode = false;
  std::map<std::string, LevelContentData> MultiplayerLevels;

 protected:
  void OnCreate() override;
  void Start() override { CheckUpdates(); }

 private:
  // A file as it was last read: unchanged, it is not read again.
  struct HeldFile {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    // None if it is no map record; without cells if it cannot be played.
    std::optional<LevelContentData> map;
    bool playable = false;
  };

  // A map record of the folder, as `_read` holds it.
  struct HeldMap {
    const LevelContentData* map;
    bool playable;
  };

  // The map records of the folder, in its order. A file that cannot be read or played is said so
  // once; a record kept without cells, as a refused map is, silently.
  std::vector<HeldMap> ReadFolder();
  // `held` as the folder gave it, so that a file too large is not read.
  HeldFile ReadMapFile(const std::filesystem::path& file, HeldFile held) const;
  Routine Exchange(std::vector<LevelContentData> held);
  void Store(const std::vector<LevelContentData>& maps);
  // The text to store for a map; for one that cannot be played, its record without the cells.
  std::string StoredText(const LevelContentData& map);

  std::filesystem::path _folder;
  std::map<std::filesystem::path, HeldFile> _read;
  // Name and version of each map refused in this run, so that a refusal is said once.
  std::set<std::pair<std::string, std::string>> _refused;
  bool _isUpdating = false;
};

}  // namespace ember
