// A message from the game server, as it leaves the reliable channel: UTF-16 JSON, read by the
// client and by every handler of its payload.

#include "online/wire/envelopes.h"
#include "online/wire/game_messages.h"
#include "record_checks.h"

namespace ember::fuzz {
namespace {

void CheckMessage(const Message& message) {
  CheckReadsAs<MsgIntWrapper, MsgPlayerInfo, MsgUpdate, MsgThrowBomb, MsgExplosion,
               MsgDamageToPlayer, MsgPlayerDisconnected, MsgBonusSpawn, MsgPlayerIsDead,
               MsgGameFinished, MsgPickUpBonus, MsgGameTimer, MsgApocalypceBombs>(message.Msg);
  (void)NameOf(message.MsgType);

  // What we pack of it reads back as the same message.
  const Message again = Message::Unpack(message.Pack());
  FUZZ_CHECK(again.MsgType == message.MsgType);
  FUZZ_CHECK(again.Msg.ToText() == message.Msg.ToText());
  FUZZ_CHECK(Message::UnpackFromString(message.PackToString()).Msg.ToText() ==
             message.Msg.ToText());
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  fuzz::Quiet();
  const ByteView input = fuzz::View(data, size);
  // The bytes as they travel, and the same bytes as the text inside.
  for (const auto unpack : {&Message::Unpack, &Message::UnpackFromString}) {
    std::optional<Message> message;
    try {
      message = unpack(input);
    } catch (const std::exception&) {
      continue;
    }
    fuzz::CheckMessage(*message);
  }
  return 0;
}
