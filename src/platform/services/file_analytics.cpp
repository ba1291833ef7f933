/*
 * Turns hits and events into JSON records and appends each as one line to a file. Hits wait in a
 * queue until Dispatch is called or the hundredth arrives; events are written straight away.
 */
#include "platform/services/file_analytics.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/text/strings.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestQueue = 100;

Json ToJson(const AnalyticsCustomEvent::Value& value) {
  // Widened as it is, 0.98f would be written as 0.9800000190734863.
  if (const float* number = std::get_if<float>(&value)) {
    // The shortest text of the float is read back as a double, so 0.98f becomes 0.98.
    return ParseNumber<double>(fmt::to_string(*number)).value_or(0);
  }
  return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

void AnalyticsFile::Append(const Json& record) const {
  // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  std::error_code error;
  const std::uintmax_t size = fs::file_size(_path, error);
  // A file that does not exist yet sets `error`, skips this and is created below.
  if (!error && size + line.size() > kSizeCap) {
    fs::rename(_path, fs::path(_path).concat(".old"), error);
    if (error) return;
  }
  std::ofstream(_path, std::ios::app) << line;
}

void FileHitAnalytics::LogHit(const AnalyticsHit& hit) {
  _queue.push_back(hit);
  if (_queue.size() >= kLongestQueue) Dispatch();
}

void FileHitAnalytics::Dispatch() {
  // The queue is emptied before the writing starts.
  for (const AnalyticsHit& hit : std::exchange(_queue, {})) {
    Json record{{"category", hit.category}, {"action", hit.action}};
    if (hit.label) record["label"] = *hit.label;
    if (hit.value) record["value"] = *hit.value;
    _file.Append(record);
  }
}

void FileEventAnalytics::Send(const AnalyticsCustomEvent& event) {
  Json parameters = Json::object();
  for (const auto& [name, value] : event.parameters) parameters[name] = ToJson(value);
  _file.Append({{"event", event.name}, {"parameters", parameters}});
}

}  // namespace ember
