/*
 * Turns single values into JSON text and back. Each `WriteValue` appends to the text it is given,
 * and each `ReadValue` checks kind and range first, so that a value which throws leaves its target
 * untouched. The helpers find members and elements inside parsed JSON and return pointers into it,
 * which are good only while that JSON lives unchanged.
 */
#include "platform/storage/record.h"

#include <fmt/chrono.h>

#include <charconv>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/text/date_text.h"
#include "platform/text/strings.h"

namespace ember {
namespace {

// Dates carry seven decimals of a second.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

void Expect(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("expected {} in the JSON", what));
}

}  // namespace

bool IsNull(const Json& json) { return json.is_null(); }

// An exact name wins over one that differs in case, wherever it stands: "id" in {"ID": 1, "id": 2}
// finds 2. Failing that, the first loose match is taken, and null means there is none.
const Json* FindMember(const Json& object, std::string_view name) {
  Expect(object.is_object(), "an object");
  const Json* loose = nullptr;
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (key == name) return &value;
    if (!loose && EqualsIgnoringCase(key, name)) loose = &value;
  }
  return loose;
}

std::vector<const Json*> ElementsOf(const Json& array) {
  Expect(array.is_array(), "an array");
  std::vector<const Json*> elements;
  for (const Json& element : array) elements.push_back(&element);
  return elements;
}

// Cuts the first name off the list: "a, b" gives "a" and leaves " b", which next gives "b" and
// leaves nothing.
std::string_view TakeFieldName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  // The last name has no comma after it, so the bound keeps the cut inside the text.
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return Trim(name);
}

std::shared_ptr<const Json> ParseSharedJson(std::string_view text) {
  return std::make_shared<const Json>(ParseJson(text));
}

void WriteValue(std::string& out, bool value) { out += value ? "true" : "false"; }
void WriteValue(std::string& out, int value) { out += std::to_string(value); }
void WriteValue(std::string& out, std::int64_t value) { out += std::to_string(value); }

void WriteValue(std::string& out, float value) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::array<char, 64> digits;
  // Gives the fewest digits that read back as the same float, without an exponent. The largest
  // float takes 39 digits, which fits.
  const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
  const std::string_view text(digits.data(), result.ptr);
  out += text;
  // Keeps a whole value recognisable as a fraction: 2 is written as 2.0.
  if (text.find('.') == text.npos) out += ".0";
}

void WriteValue(std::string& out, const std::string& value) {
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteValue(std::string& out, Time::Date value) {
  // Rounding down keeps the fraction positive for dates before 1970 too.
  const auto second = std::chrono::floor<std::chrono::seconds>(value);
  const std::tm local = fmt::localtime(std::chrono::system_clock::to_time_t(second));
  std::string fraction = fmt::format(".{:07}", std::chrono::floor<Ticks>(value - second).count());
  // Half a second, ".5000000", becomes ".5"; a whole second loses the point as well and adds
  // nothing.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  // In minutes: 19800 seconds east give 330, written as +05:30.
  const long offset = std::abs(local.tm_gmtoff) / 60;
  out += fmt::format("\"{:%Y-%m-%dT%H:%M:%S}{}{}{:02}:{:02}\"", local, fraction,
                     local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
}

void ReadValue(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false");
  value = json.get<bool>();
}

void ReadValue(const Json& json, int& value) {
  // Read wide first, so that a number beyond 32 bits is refused and not cut.
  std::int64_t wide = 0;
  ReadValue(json, wide);
  Expect(std::in_range<int>(wide), "a 32-bit number");
  value = static_cast<int>(wide);
}

void ReadValue(const Json& json, std::int64_t& value) {
  Expect(json.is_number_integer(), "a whole number");
  // The parser keeps numbers without a minus sign as unsigned, and one above the signed range
  // would turn negative in the conversion.
  Expect(!json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>()),
         "a 64-bit number");
  value = json.get<std::int64_t>();
}

void ReadValue(const Json& json, float& value) {
  Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(),
         "a finite number");
  value = json.get<float>();
}

void ReadValue(const Json& json, std::string& value) {
  Expect(json.is_string(), "a text");
  value = json.get<std::string>();
}

void ReadValue(const Json& json, Time::Date& value) {
  using std::chrono::system_clock;
  std::string text;
  ReadValue(json, text);
  std::istringstream in(text);
  std::tm fields{};
  std::tm offset{};
  double fraction = 0;
  in >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
  // The point is still in the stream, so ".5" is read as 0.5.
  if (in.peek() == '.') in >> fraction;
  const int sign = in.get();
  if (sign != 'Z') in >> std::get_time(&offset, "%H:%M");
  // The fields are taken as UTC and the offset is then undone: 12:00 at +02:00 loses 7200 seconds
  // and becomes 10:00 UTC.
  const std::time_t seconds =
      timegm(&fields) + std::time_t{sign == '-' ? 60 : -60} * (offset.tm_hour * 60 + offset.tm_min);
  // A failure in any step above stays in the stream, so one test here covers them all. The range
  // is checked in whole seconds, before a far date could overflow the clock's finer units.
  Expect(in && (sign == 'Z' || sign == '+' || sign == '-') && fraction < 1 &&
             seconds >= system_clock::to_time_t(kEarliestDate) &&
             seconds <= system_clock::to_time_t(kLatestDate),
         "a date");
  value = system_clock::from_time_t(seconds) +
          std::chrono::round<Ticks>(std::chrono::duration<double>(fraction));
}

}  // namespace ember
