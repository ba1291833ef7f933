#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ember {

// The SQLite database below `Preferences`. What it throws is a line for the player.
class SaveFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  // A key without a value is removed.
  using Changes = std::map<std::string, std::optional<std::string>>;

  explicit SaveFile(std::filesystem::path path);
  ~SaveFile();

  // A missing file is empty; so is a damaged one, once it has been moved aside.
  Values Read();
  // Where the last read moved a damaged file, if it did.
  const std::optional<std::filesystem::path>& SetAside() const { return _setAside; }

  // All of the changes or none. Never waits for a lock.
  void Write(const Changes& changes);

 private:
  class Connection;

  Values ReadIntact() const;
  std::filesystem::path MoveAside() const;

  std::filesystem::path _path;
  std::optional<std::filesystem::path> _setAside;
  std::unique_ptr<Connection> _writer;
};

}  // namespace ember
