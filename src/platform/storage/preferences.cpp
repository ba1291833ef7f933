/*
 * Keeps all values in memory and, beside them, the changes that the file has not yet taken. Each
 * frame's end hands those changes to the file in one write. After a failure they stay and grow
 * until a write succeeds.
 */
#include "platform/storage/preferences.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace ember {
namespace {

constexpr double kRetryInterval = 1;

}  // namespace

Preferences::Preferences(const std::filesystem::path& file) : _file(file), _values(_file.Read()) {}

Preferences::~Preferences() { Flush(); }

std::optional<std::string> Preferences::Get(std::string_view key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void Preferences::Set(const std::string& key, const std::string& value) {
  if (Get(key) != value) _unsaved[key] = _values[key] = value;
}

void Preferences::DeleteKey(const std::string& key) {
  // An empty entry tells the file to drop the key.
  if (_values.erase(key) > 0) _unsaved[key] = std::nullopt;
}

void Preferences::DeleteAll() {
  // Must run before the values are cleared, as it takes the keys from them.
  for (const auto& entry : _values) _unsaved[entry.first] = std::nullopt;
  _values.clear();
}

bool Preferences::Flush() {
  if (_unsaved.empty()) return true;
  try {
    _file.Write(_unsaved);
  } catch (const std::runtime_error& error) {
    // Only the first failure in a row is logged.
    if (!_failedAt) Log::Error("{}. The game goes on and keeps trying.", error.what());
    _failedAt = Time::Clock().realNow;
    return false;
  }
  if (std::exchange(_failedAt, std::nullopt)) Log::Info("Your progress is being saved again.");
  _unsaved.clear();
  return true;
}

void Preferences::EndFrame() {
  // After a failure the frames wait out the interval, while a direct `Flush` tries at once.
  if (!_failedAt || Time::Clock().realNow - *_failedAt >= kRetryInterval) Flush();
}

}  // namespace ember
