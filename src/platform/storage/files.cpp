/*
 * Reads and replaces whole files, and makes temporary folders that last as long as their object.
 */
#include "platform/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ember {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // On Linux a folder can be opened as a stream, so it is ruled out separately.
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  // The draft lies beside the target because a rename cannot cross file systems.
  const fs::path draft = fs::path(path).concat(".part");
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing writes out what is still buffered, so a full disk shows before the rename.
  file.close();
  std::error_code error;
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "emberhoof-XXXXXX").string();
  // Replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(_path, error);
}

}  // namespace ember
