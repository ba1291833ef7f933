#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file whole or leaves it as it was; false if it could not be written.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A new folder in the system's temporary one, removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace ember
