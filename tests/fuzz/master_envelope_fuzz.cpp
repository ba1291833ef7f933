// A reply of the master or the resource server: scrambled JSON, and the records inside it.

#include "online/wire/envelopes.h"
#include "online/wire/levels_update.h"
#include "online/wire/master_records.h"
#include "platform/text/unicode.h"
#include "record_checks.h"

namespace ember::fuzz {
namespace {

const Encryption kKey("Fuzzing key 1");

void CheckRoom(const Payload& payload) {
  try {
    const auto room = payload.As<MMContainer::Room>();
    (void)room.MapName();
    for (const NetAddress& address : room.Addresses()) {
      FUZZ_CHECK(NetAddress::Parse(address.Ip(), address.port) == address);
    }
  } catch (const std::exception&) {
  }
}

void CheckProgress(const Payload& payload) {
  try {
    const auto progress = payload.As<MMContainer::Progress>();
    for (size_t i = 0; i < progress.Count(); ++i) {
      (void)progress.Name[i], (void)progress.LastLevel[i], (void)progress.LastMount[i],
          (void)progress.LastCharacter[i];
    }
  } catch (const std::exception&) {
  }
}

void CheckMaster(const MasterMessage& message) {
  using namespace MMContainer;
  CheckReadsAs<IPPort, PlayerProfile, GetPlayerProfile, PlayerStatsRating, GetStatistics, FindGame,
               Room, Progress, PlayerStatsQuick, GetPlayerProfileByPlayServicesID, PlayerCon,
               StartGame, Statistics>(message.MM);
  CheckRoom(message.MM);
  CheckProgress(message.MM);

  const auto again = MasterMessage::Unpack(message.Pack(kKey), kKey);
  FUZZ_CHECK(again && again->MMType == message.MMType);
  FUZZ_CHECK(again->MM.ToText() == message.MM.ToText());
}

void CheckResource(const ResourceMessage& message) {
  CheckReadsAs<RMMultiplayerLevelsUpdate>(message.RM);
  const auto again = ResourceMessage::Unpack(message.Pack(kKey), kKey);
  FUZZ_CHECK(again && again->RMType == message.RMType);
  FUZZ_CHECK(again->RM.ToText() == message.RM.ToText());
}

// Any envelope the text makes; none may escape an exception from `Unpack`.
void CheckEnvelopes(ByteView text) {
  if (const auto master = MasterMessage::Unpack(text, kKey)) CheckMaster(*master);
  if (const auto resource = ResourceMessage::Unpack(text, kKey)) CheckResource(*resource);
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  fuzz::Quiet();
  const ByteView input = fuzz::View(data, size);
  if (input.empty()) return 0;
  // The first byte chooses: the text as it arrives, or plain JSON that we scramble first, so that
  // the fuzzer reaches the records without having to learn the scrambling.
  const ByteView rest = input.substr(1);
  if (input.front() & 1) {
    const std::string scrambled = fuzz::kKey.Encrypt(rest);
    FUZZ_CHECK(!IsValidUtf8(rest) || fuzz::kKey.Decrypt(scrambled) == rest);
    fuzz::CheckEnvelopes(scrambled);
  } else {
    fuzz::CheckEnvelopes(rest);
  }
  return 0;
}
