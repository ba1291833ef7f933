// Datagrams and tokens of the connection protocol: whatever arrives on the socket, and what is
// left of a datagram once its seal has verified, where the fuzzer could never forge one.

#include "fuzz_support.h"
#include "platform/net/netcode_packet.h"
#include "platform/net/seal.h"

namespace ember::fuzz {
namespace {

using namespace netcode;

constexpr std::uint64_t kProtocolId = 0x1122334455667788;
const Bytes kKey(kKeySize, '\x5a');

bool SamePacket(const Packet& a, const Packet& b) {
  return a.type == b.type && a.sequence == b.sequence && a.body == b.body;
}

bool SameTerms(const ConnectionTerms& a, const ConnectionTerms& b) {
  return a.timeoutSeconds == b.timeoutSeconds && a.addresses == b.addresses &&
         a.clientToServerKey == b.clientToServerKey && a.serverToClientKey == b.serverToClientKey;
}

void ReadRaw(ByteView datagram) {
  if (const auto request = ReadRequest(datagram)) {
    FUZZ_CHECK(WriteRequest(*request) == datagram);
    FUZZ_CHECK(!request->Open(kKey));  // Nobody forges a seal.
  }
  for (const Side reader : {Side::Client, Side::Server}) {
    ReplayWindow window;
    FUZZ_CHECK(!ReadPacket(datagram, reader, kProtocolId, kKey, window));
  }
}

// A packet of any type and body, sealed as a peer would: it reads back as it was, once.
void ReadSealed(Script& script) {
  Packet packet{PacketType{script.Byte() % 16}};
  for (int i = 0; i < 8; ++i) packet.sequence = packet.sequence << 8 | script.Byte();
  packet.body = script.Rest();
  const Bytes datagram = WritePacket(packet, kProtocolId, kKey);

  for (const Side reader : {Side::Client, Side::Server}) {
    ReplayWindow window;
    const auto read = ReadPacket(datagram, reader, kProtocolId, kKey, window);
    if (!read) continue;
    FUZZ_CHECK(SamePacket(*read, packet));
    const bool counted = packet.type >= PacketType::KeepAlive;
    FUZZ_CHECK(ReadPacket(datagram, reader, kProtocolId, kKey, window).has_value() != counted);

    Bytes forged = datagram;
    forged[forged.size() / 2] ^= 1;
    ReplayWindow fresh;
    FUZZ_CHECK(!ReadPacket(forged, reader, kProtocolId, kKey, fresh));
  }
  const bool payload = packet.type == PacketType::Payload && !packet.body.empty() &&
                       packet.body.size() <= kLargestPayloadSent;
  ReplayWindow window;
  FUZZ_CHECK(!payload || ReadPacket(datagram, Side::Server, kProtocolId, kKey, window));
}

// The public half of a connect token, behind the version that the fuzzer need not find.
void ReadToken(ByteView rest) {
  const Bytes bytes = ByteWriter().Put(kVersion).Put(rest).PadTo(kConnectTokenSize).Finish();
  const auto token = ConnectToken::Read(bytes);
  if (!token) return;
  const auto again = ConnectToken::Read(token->Write());
  FUZZ_CHECK(again && again->createTime == token->createTime);
  FUZZ_CHECK(again->sealed.bytes == token->sealed.bytes && SameTerms(again->terms, token->terms));
}

// The private half, as the server opens it from a request.
void OpenPrivate(Script& script) {
  SealedToken sealed{kProtocolId, script.Word(), script.Word()};
  Bytes plain = ByteWriter().Put(script.Rest()).PadTo(kSealedTokenSize - kTagSize).Finish();
  sealed.bytes =
      Seal(plain, ByteWriter().Put(kVersion).Put(kProtocolId).Put(sealed.expireTime).Finish(),
           sealed.sequence, kKey);
  const auto request = ReadRequest(WriteRequest(sealed));
  FUZZ_CHECK(request && request->bytes == sealed.bytes);
  const auto opened = request->Open(kKey);
  if (!opened) return;
  SealedToken resealed = sealed;
  resealed.Seal(*opened, kKey);
  const auto reopened = resealed.Open(kKey);
  FUZZ_CHECK(reopened && reopened->clientId == opened->clientId);
  FUZZ_CHECK(SameTerms(reopened->terms, opened->terms) && reopened->userData == opened->userData);
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  const ember::ByteView input = View(data, size);
  Script script(input);
  switch (script.Byte() % 4) {
    case 0:
      ReadRaw(input.substr(std::min<size_t>(1, size)));
      break;
    case 1:
      ReadSealed(script);
      break;
    case 2:
      ReadToken(script.Rest());
      break;
    default:
      OpenPrivate(script);
  }
  return 0;
}
