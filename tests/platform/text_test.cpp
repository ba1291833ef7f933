/*
 * Checks conversions between bytes and text, each against fixed examples and, where there is an
 * inverse, back again. Malformed Base64, scrambled text or dates must give std::nullopt, while
 * ill-formed Unicode is converted with U+FFFD in place of the bad part. The tests share no state,
 * so their order is free.
 */
#include <gtest/gtest.h>

#include "platform/crypto/des.h"
#include "platform/crypto/scramble.h"
#include "platform/text/base64.h"
#include "platform/text/date_text.h"
#include "platform/text/unicode.h"

namespace ember {
namespace {

using namespace std::literals;

TEST(Base64, FollowsTheStandardAndRefusesTheRest) {
  // The zero bytes need the s suffix: as a plain literal the last row would end before its first
  // byte.
  for (const auto& [bytes, text] : {std::pair{""s, ""},
                                    {"f", "Zg=="},
                                    {"fo", "Zm8="},
                                    {"foo", "Zm9v"},
                                    {"\0\xff\0"s, "AP8A"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  EXPECT_EQ(FromBase64(" Zm\r\n9v\n"), "foo");
  for (const char* text :
       {"Zg", "Zg=a", "Z===", "====", "Zg==Zg==", "Zm9!", "Zm9v----", "Zm\xffv"}) {
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
  }
}

TEST(Unicode, ConvertsBothWaysAndReplacesWhatIsIllFormed) {
  EXPECT_EQ(ToUtf16("aЖ🔥"), u"aЖ🔥");
  EXPECT_EQ(ToUtf8(u"aЖ🔥"), "aЖ🔥");
  // 0xff never occurs in UTF-8, and 0xd0 opens a two-byte letter that the end cuts off; each
  // becomes one U+FFFD.
  EXPECT_EQ(ToUtf16("a\xffz\xd0"), u"a\ufffdz\ufffd");
  EXPECT_EQ(ToUtf8(std::u16string{0xdc00, 'a', 0xd800}), "\ufffda\ufffd");
}

TEST(Scramble, XorsUtf16UnitsWithTheRepeatedKey) {
  // 'a'^'a' is 0, U+0416^'b' is U+0474, and 'c'^'a' is 2.
  EXPECT_EQ(Scramble("aЖc", "ab"), ToBase64("\0\xd1\xb4\2"s));
  EXPECT_EQ(Unscramble(Scramble("Жора 🔥", "key"), "key"), "Жора 🔥");
  // One byte is half a UTF-16 unit, so there is nothing whole to unscramble.
  EXPECT_EQ(Unscramble(ToBase64("\xff"), "key"), std::nullopt);
}

TEST(Des, MatchesPublishedVectors) {
  // FIPS 81, table C1, and RFC 6070.
  const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
  const std::string iv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
  EXPECT_EQ(Des::Encrypt("Now is t", key, iv).substr(0, 8), "\xe5\xc7\xcd\xde\x87\x2b\xf2\x7c");
  EXPECT_EQ(Des::DeriveKey("password", "salt", 2), "\xea\x6c\x01\x4d\xc7\x2d\x6f\x8c");
}

TEST(DateText, ReadsOnlyItsOwnFormAndOnlyDaysThatExist) {
  const Time::Date leapDay = std::chrono::sys_days{2024y / 2 / 29} + 23h + 5min + 9s;
  // The fraction is cut, not rounded: 9.9 seconds are written as 09.
  EXPECT_EQ(FormatDate(leapDay + 900ms, TimeZone::Utc), "02/29/2024 23:05:09");
  EXPECT_EQ(ParseDate("02/29/2024 23:05:09", TimeZone::Utc), leapDay);
  EXPECT_EQ(ParseDate(FormatDate(leapDay, TimeZone::Local), TimeZone::Local), leapDay);
  EXPECT_EQ(ParseDate("01/01/0001 00:00:00", TimeZone::Utc), kEarliestDate);
  EXPECT_EQ(ParseDate("12/31/9999 23:59:59", TimeZone::Utc), kLatestDate);
  // In turn: no text, a day missing from that year, month 13, hour 24, digits without padding, and
  // a trailing letter.
  for (const char* text : {"", "02/29/2023 00:00:00", "13/01/2024 00:00:00", "01/01/2024 24:00:00",
                           "1/1/2024 00:00:00", "01/01/2024 00:00:00Z"}) {
    EXPECT_EQ(ParseDate(text, TimeZone::Utc), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace ember
