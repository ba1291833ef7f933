#pragma once

#include <filesystem>

#include "platform/services/analytics.h"
#include "platform/storage/json.h"

// The desktop's analytics: JSON lines in the data folder. Nothing leaves the machine.
namespace ember {

// A file of JSON lines that becomes "NAME.old" when it is full, in place of the one before.
class AnalyticsFile {
 public:
  static constexpr std::uintmax_t kSizeCap = 1 << 20;

  explicit AnalyticsFile(std::filesystem::path path) : _path(std::move(path)) {}

  // What cannot be written is dropped: reports are never worth a message to the player.
  void Append(const Json& record) const;

 private:
  std::filesystem::path _path;
};

// Writes its hits when they are dispatched, or when too many are waiting.
class FileHitAnalytics final : public HitAnalytics {
 public:
  explicit FileHitAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

  void LogHit(const AnalyticsHit& hit) override;
  void Dispatch() override;

 private:
  AnalyticsFile _file;
  std::vector<AnalyticsHit> _queue;
};

// Writes each event at once.
class FileEventAnalytics final : public EventAnalytics {
 public:
  explicit FileEventAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

  void Send(const AnalyticsCustomEvent& event) override;

 private:
  AnalyticsFile _file;
};

}  // namespace ember
