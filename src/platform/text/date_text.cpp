/*
 * Turns dates into fixed-width text and back, in UTC or the device's local zone. Parsing checks
 * the shape first, so that each field can be cut out at a fixed position, then the ranges, and
 * last converts and clamps.
 */
#include "platform/text/date_text.h"

#include <fmt/chrono.h>

#include <ctime>

#include "platform/text/strings.h"

namespace ember {
namespace {

using Clock = std::chrono::system_clock;

bool HasDateShape(std::string_view text) {
  constexpr std::string_view kShape = "00/00/0000 00:00:00";
  return std::ranges::equal(text, kShape, [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  });
}

}  // namespace

std::string FormatDate(Time::Date date, TimeZone zone) {
  const std::time_t time = Clock::to_time_t(date);
  return fmt::format("{:%m/%d/%Y %H:%M:%S}",
                     zone == TimeZone::Utc ? fmt::gmtime(time) : fmt::localtime(time));
}

std::optional<Time::Date> ParseDate(std::string_view text, TimeZone zone) {
  if (!HasDateShape(text)) return std::nullopt;
  const auto field = [text](size_t start, size_t length = 2) {
    // The shape check has left only digits at these positions, so there is a number to
    // dereference.
    return *ParseNumber<int>(text.substr(start, length));
  };
  const int year = field(6, 4), month = field(0), day = field(3);
  std::tm parts{.tm_sec = field(17),
                .tm_min = field(14),
                .tm_hour = field(11),
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900,
                .tm_isdst = -1};
  // `timegm` and `mktime` would carry 02/30 over into March instead of failing.
  const bool dayExists = (std::chrono::year{year} / month / day).ok();
  if (!dayExists || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 59) return {};

  const std::time_t time = zone == TimeZone::Utc ? timegm(&parts) : std::mktime(&parts);
  // A year such as 1950 or 9999 passes the checks above and ends up at the nearer limit.
  return Clock::from_time_t(
      std::clamp(time, Clock::to_time_t(kEarliestDate), Clock::to_time_t(kLatestDate)));
}

}  // namespace ember
