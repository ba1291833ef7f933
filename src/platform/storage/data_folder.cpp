/*
 * Makes the data folder and holds a lock on it from construction to destruction, so that a second
 * copy of the game on the same folder stops with a message.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ember {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
  std::error_code error;
  fs::create_directories(_path, error);
  // The lock is on the folder itself: it needs no right to write, and dies with the process.
  _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock < 0) {
    // The error from making the folder, if there was one, tells more than the failed open that
    // follows from it.
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be used: {}", _path.string(), error.message()));
  }
  // Only a lock held elsewhere stops the game; a file system that cannot lock does not.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_lock);
    throw std::runtime_error(fmt::format(
        "Emberhoof is already running on the data folder {}: close it, or choose another folder "
        "with --data-dir",
        _path.string()));
  }
}

DataFolder::~DataFolder() { close(_lock); }

// A relative XDG_DATA_HOME is passed over in favour of HOME.
fs::path DataFolder::Default() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "emberhoof";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/emberhoof";
  throw std::runtime_error("There is no home folder to save in: name a folder with --data-dir");
}

}  // namespace ember
