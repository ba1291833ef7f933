#pragma once

#include <filesystem>
#include <map>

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
    std::optional<LevelContentData> map;  // None if it could not be taken.
  };

  // The maps of the folder, in its order; one that cannot be read or played is skipped with an
  // error, once.
  std::vector<LevelContentData> ReadFolder();
  // `size` as the folder gave it, so that a file too large is not read.
  std::optional<LevelContentData> ReadMapFile(const std::filesystem::path& file,
                                              std::uintmax_t size) const;
  Routine Exchange(std::vector<LevelContentData> held);
  void Store(const std::vector<LevelContentData>& maps);

  std::filesystem::path _folder;
  std::map<std::filesystem::path, HeldFile> _read;
  bool _isUpdating = false;
};

}  // namespace ember
