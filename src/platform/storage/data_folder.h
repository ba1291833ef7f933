#pragma once

#include <filesystem>

#include "platform/core/system.h"

namespace ember {

// The folder in which the game keeps what it writes, held against other copies of the game.
class DataFolder final : public System {
 public:
  // Makes the folder if need be. Throws, with a line for the player, if it cannot be had.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder() override;

  // Where the desktop wants it.
  static std::filesystem::path Default();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace ember
