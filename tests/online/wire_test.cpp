/*
 * Fixes the exact text that records and envelopes have on the wire, and how forgiving reading is.
 * Records become JSON, which Message wraps for the game and MasterMessage encrypts for the master
 * server. Missing or unknown members are tolerated, while malformed text and numbers out of range
 * throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/wire/envelopes.h"
#include "online/wire/game_messages.h"
#include "online/wire/levels_update.h"
#include "online/wire/master_records.h"
#include "support/log_watch.h"

namespace ember {
namespace {

const Encryption kKey("Key123");
const Encryption kPlain("", false);

TEST(Wire, RecordsAreWrittenWholeCompactAndInOrder) {
  // Whole floats keep a ".0", large ones are written without an exponent, and -0.98f has the
  // shortest text that reads back as the same float.
  EXPECT_EQ((Message{MessageType::Update, MsgUpdate{3, 2, -0.98f, 1e10f, 0, 1}}.PackToString()),
            R"({"MsgType":4,"Msg":{"ID":3,"X":2.0,"Y":-0.98,"Z":10000000000.0,"V":0.0,"D":1}})");
  EXPECT_EQ(
      (MasterMessage{MMType::Progress, MMContainer::Progress{}}.Pack(kPlain)),
      R"({"MMType":16,"MM":{"Name":null,"LastLevel":null,"LastMount":null,"LastCharacter":null}})");
  EXPECT_EQ(MasterMessage{MMType::AddOrUpdatePlayerProfile}.Pack(kPlain),
            R"({"MMType":1,"MM":null})");
  // An empty string and an unset one must stay distinct: the first is written as "", the second as
  // null.
  EXPECT_THAT(WriteRecord(MMContainer::PlayerProfile{.Guid = "a\"b", .PlayServicesID = ""}),
              testing::StartsWith(R"({"Guid":"a\"b","PlayServicesID":"","Name":null,)"));
  EXPECT_EQ(WriteRecord(RMMultiplayerLevelsUpdate{{LevelContentData{"4", "2"}}}),
            R"({"Levels":[{"name":"4","version":"2","map":null,"other":null}]})");
}

TEST(Wire, EnvelopesCarryAnyText) {
  const MsgPlayerInfo card{.Name = "Ёжик \U0001F994"};
  const Bytes game = Message{MessageType::PlayerInfo, card}.Pack();
  // Game envelopes are UTF-16 with the low byte first, so the first three characters take six
  // bytes.
  EXPECT_EQ(game.substr(0, 6), Bytes("{\0\"\0M\0", 6));
  EXPECT_EQ(Message::Unpack(game).Msg.As<MsgPlayerInfo>().Name, card.Name);

  const Bytes master = MasterMessage{MMType::FindGame, card}.Pack(kKey);
  // The key is applied byte by byte before Base64: 7B^4B, 22^65 and 4D^79 give 30 47 34, which
  // encodes as MEc0.
  EXPECT_THAT(master, testing::StartsWith("MEc0"));  // {"M XOR Key
  EXPECT_EQ(MasterMessage::Unpack(master, kKey).value().MM.As<MsgPlayerInfo>().Name, card.Name);
  EXPECT_FALSE(MasterMessage::Unpack(master, Encryption("other")));
  EXPECT_FALSE(MasterMessage::Unpack("not Base64!", kKey));
}

TEST(Wire, ReadingPrefersTheExactNameAndForgivesMissingAndUnknownMembers) {
  // Both x and X could fill the same member; the exact spelling wins, giving 2. The absent member
  // stays 0 and b is matched despite its case.
  const auto spawn = ParseRecord<MsgBonusSpawn>(R"({"x":1,"X":2,"b":7,"Extra":[{}]})");
  EXPECT_EQ(spawn.Fields(), std::tuple(2, 0, 7));
}

TEST(Wire, DatesHaveAnOffsetAndNoTrailingZeros) {
  using namespace std::chrono;
  const Time::Date date = sys_days{2025y / 6 / 15} + 12h + 250ms;
  const std::string text = WriteRecord(MMContainer::PlayerStatsQuick{.Date = date});
  // The day's last digit is left open because the local offset may move noon UTC into a
  // neighbouring day.
  EXPECT_THAT(text, testing::ContainsRegex(R"("2025-06-1.T..:..:00\.25[-+]..:..")"));
  EXPECT_EQ(ParseRecord<MMContainer::PlayerStatsQuick>(text).Date, date);
  EXPECT_EQ(
      ParseRecord<MMContainer::PlayerStatsQuick>(R"({"Date":"2025-06-15T08:30:00.25-03:30"})").Date,
      date);
}

TEST(Wire, HostileMessagesThrow) {
  // Nesting this deep must end in an exception, not in an exhausted stack.
  const std::string deep = R"({"Msg":{"X":)" + std::string(100'000, '[');
  // The numbers sit just past their types: 1e39 exceeds a float, 1e999 a double, and 2147483648 is
  // one more than a 32-bit int holds.
  for (const std::string text :
       {"", "[]", "\uFEFF{\"Msg\":{}}", R"({"Msg":null})", R"({"Msg":3})",
        R"({"MsgType":"4","Msg":{}})", R"({"Msg":{"X":1e39}})", R"({"Msg":{"X":1e999}})",
        R"({"Msg":{"X":NaN}})", R"({"Msg":{"X":null}})", R"({"Msg":{"ID":2147483648}})",
        R"({"Msg":{"ID":18446744073709551615}})", R"({"Msg":{"ID":"1"}})", deep.c_str()}) {
    EXPECT_THROW(Message::UnpackFromString(text).Msg.As<MsgUpdate>(), std::exception)
        << text.substr(0, 40);
  }
  // One extra byte makes the length odd, which no UTF-16 text can have.
  EXPECT_THROW(Message::Unpack(Message{}.Pack() + ' '), std::exception);
}

TEST(Wire, ARoomNeedsNumericEndpoints) {
  using MMContainer::Room;
  EXPECT_THROW(ParseRecord<Room>(R"({"MapID":1})"), std::exception);
  for (const char* endpoints :
       {"[]", R"([{"IP":"localhost","Port":1}])", R"([{"IP":"::1","Port":65536}])"}) {
    // Bad endpoints still parse; they throw only when Addresses() converts them. A room with no
    // Endpoints member already fails in ParseRecord above.
    const auto room = ParseRecord<Room>(fmt::format(R"({{"Endpoints":{}}})", endpoints));
    EXPECT_THROW(room.Addresses(), std::exception) << endpoints;
  }
  const auto room =
      ParseRecord<Room>(R"({"MapID":2147483647,"Endpoints":[{"iP":"::1","port":9}]})");
  EXPECT_EQ(room.Addresses().at(0), NetAddress::Parse("::1", 9));
  // The name is the id plus one, so the largest int shows that the sum is not made in 32 bits.
  EXPECT_EQ(room.MapName(), "2147483648");
}

TEST(Wire, ABadEntryCostsOnlyItself) {
  LogWatch log;
  const auto update = ParseRecord<RMMultiplayerLevelsUpdate>(
      R"({"Levels":[{"name":"1","map":7},{"name":"2","map":[["0"]]}]})");
  ASSERT_EQ(update.Levels.size(), 1u);
  EXPECT_EQ(update.Levels[0].name, "2");
  EXPECT_EQ(log.Take(Log::Level::Error).size(), 1u);
  // Three X values but a single Y make only one complete pair, and Count() goes by that.
  EXPECT_EQ(ParseRecord<MsgApocalypceBombs>(R"({"X":[1,2,3],"Y":[4]})").Count(), 1u);
}

}  // namespace
}  // namespace ember
