#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time.h"

// Dates as the save file and the servers write them: "12/31/2025 23:59:59".
namespace ember {

enum class TimeZone { Local, Utc };

// Parsed dates are held between these two, so that the span between any two fits a duration.
inline constexpr Time::Date kEarliestDate{};
inline constexpr Time::Date kLatestDate = std::chrono::sys_days{std::chrono::year{2200} / 1 / 1};

std::string FormatDate(Time::Date date, TimeZone zone);
std::optional<Time::Date> ParseDate(std::string_view text, TimeZone zone);

}  // namespace ember
