#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/system.h"
#include "platform/storage/save_file.h"

namespace ember {

// Texts by key that outlast the run. Reads come from memory, and all that a frame writes reaches
// the file together at its end, so a purchase is saved whole or not at all.
class Preferences final : public System {
 public:
  // Throws, with a line for the player, if there is a save that cannot be read just now.
  explicit Preferences(const std::filesystem::path& file);
  ~Preferences() override;

  std::optional<std::string> Get(std::string_view key) const;
  void Set(const std::string& key, const std::string& value);
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes now. What cannot be written is kept and tried again.
  bool Flush();
  // From a write that failed until one succeeds: what changed meanwhile lives only in memory.
  bool Failing() const { return _failedAt.has_value(); }
  // Where a damaged save found at the start was moved, if one was: this store began afresh.
  const std::optional<std::filesystem::path>& SetAside() const { return _file.SetAside(); }

  void EndFrame() override;

 private:
  SaveFile _file;
  SaveFile::Values _values;
  SaveFile::Changes _unsaved;
  std::optional<double> _failedAt;
};

}  // namespace ember
