// A value from the store, as the scrambled preferences read it: unscrambled, then taken as a
// number where one is expected. A value that does not decode reads as absent, never as a crash.

#include <fmt/format.h>

#include "fuzz_support.h"
#include "game_state/saved/scrambled_prefs.h"
#include "platform/crypto/scramble.h"
#include "platform/text/date_text.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace ember::fuzz {
namespace {

constexpr std::string_view kPassword = "Fuzzing password";

template <class T>
void CheckNumber(std::string_view text) {
  const std::optional<T> number = ParseNumber<T>(text);
  if (number && std::isfinite(static_cast<double>(*number))) {
    FUZZ_CHECK(ParseNumber<T>(fmt::to_string(*number)) == number);
  }
}

void CheckStored(ByteView stored) {
  const std::optional<std::string> value = Unscramble(stored, kPassword);
  if (!value) return;
  CheckNumber<int>(*value);
  CheckNumber<float>(*value);
  FUZZ_CHECK(Unscramble(Scramble(*value, kPassword), kPassword) == value);
}

void CheckPlain(ByteView value) {
  CheckNumber<int>(value);
  CheckNumber<float>(value);
  const auto back = Unscramble(Scramble(value, kPassword), kPassword);
  FUZZ_CHECK(back && (*back == value || !IsValidUtf8(value)));
}

// The DES form of older saves.
void CheckDes(ByteView text) {
  static const bool once = (ScrambledPrefs::Initialize("Fuzzing password", "Fuzzing salt"), true);
  (void)once;
  (void)ScrambledPrefs::Decrypt2(text, kPassword);
  FUZZ_CHECK(ScrambledPrefs::Decrypt2(ScrambledPrefs::Encrypt2(text, kPassword), kPassword) ==
             text);
}

// A date as the save keeps one: within the range that it holds dates to, it writes back the same.
void CheckDate(ByteView text) {
  (void)ParseDate(text, TimeZone::Local);
  const auto date = ParseDate(text, TimeZone::Utc);
  if (date && *date > kEarliestDate && *date < kLatestDate) {
    FUZZ_CHECK(FormatDate(*date, TimeZone::Utc) == text);
  }
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  const ember::ByteView input = View(data, size);
  if (input.empty()) return 0;
  const ember::ByteView rest = input.substr(1);
  switch (input.front() % 4) {
    case 0:
      CheckStored(rest);
      break;
    case 1:
      CheckPlain(rest);
      break;
    case 2:
      CheckDate(rest);
      break;
    default:
      CheckDes(rest);
  }
  return 0;
}
