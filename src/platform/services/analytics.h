#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/system.h"

namespace ember {

// One report to the hit service.
struct AnalyticsHit {
  std::string category;
  std::string action;
  std::optional<std::string> label;
  std::optional<std::int64_t> value;

  bool operator==(const AnalyticsHit&) const = default;
};

// One report to the custom-event service.
struct AnalyticsCustomEvent {
  using Value = std::variant<std::string, int, std::int64_t, float, bool>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  std::string name;
  Parameters parameters;

  bool operator==(const AnalyticsCustomEvent&) const = default;
};

// The analytics service that queues hits until it is asked to dispatch them.
class HitAnalytics : public System {
 public:
  virtual void LogHit(const AnalyticsHit& hit) = 0;
  virtual void Dispatch() = 0;
};

// The analytics service that takes named events with parameters.
class EventAnalytics : public System {
 public:
  virtual void Send(const AnalyticsCustomEvent& event) = 0;
};

}  // namespace ember
