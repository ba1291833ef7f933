// The client's side of a connection, fed datagrams sealed with the token's keys (and any others)
// from the server, from its second address and from strangers, between ticks of a virtual clock.

#include "fuzz_support.h"
#include "platform/net/netcode_connection.h"
#include "platform/net/seal.h"

namespace ember::fuzz {
namespace {

using namespace netcode;

constexpr std::uint64_t kProtocolId = 0x0102030405060708;
const ConnectionTerms kTerms{
    5,
    {*NetAddress::Parse("127.0.0.1", 40000), *NetAddress::Parse("::1", 40001)},
    Bytes(kKeySize, '\x11'),
    Bytes(kKeySize, '\x22')};
// Shares its port with the first server address and differs only in the IP, so a check of the port
// alone would let it through.
const NetAddress kStranger = *NetAddress::Parse("127.0.0.2", 40000);

// The sealed half is filler of the right size: the client is given no key for it, and
// `Server::Hear` only asks that a request parses.
Bytes Token() {
  ConnectToken token{100, {kProtocolId, 130, 1, Bytes(kSealedTokenSize, '\x33')}, kTerms};
  return token.Write();
}

// Reads everything the client sends as the server would: a nonce used twice is refused there.
class Server {
 public:
  void Hear(const NetAddress& to, ByteView datagram) {
    FUZZ_CHECK(to == kTerms.addresses[0] || to == kTerms.addresses[1]);
    // A first byte of 0 marks a connection request, which `ReadRequest` parses without a key;
    // anything else must open with the client-to-server key.
    if (!datagram.empty() && datagram.front() == 0) {
      FUZZ_CHECK(ReadRequest(datagram).has_value());
      return;
    }
    // The comparison picks the window, 0 for the first address and 1 for the second, so a sequence
    // number used at one address does not count as a replay at the other.
    const auto packet = ReadPacket(datagram, Side::Server, kProtocolId, kTerms.clientToServerKey,
                                   _windows[to == kTerms.addresses[1]]);
    FUZZ_CHECK(packet.has_value());
  }

 private:
  std::array<ReplayWindow, 2> _windows;
};

void Run(Script& script) {
  Server server;
  double now = 0;
  Connection connection(Token(), now, [&server](const NetAddress& to, ByteView datagram) {
    server.Hear(to, datagram);
  });
  const std::array senders{kTerms.addresses[0], kTerms.addresses[1], kStranger};

  while (script.More()) {
    switch (script.Byte() % 5) {
      case 0:
        // A byte of 20 adds one second and 255 adds 12.75, so a single step can jump past the
        // 5-second timeout.
        now += script.Byte() / 20.0;
        connection.Update(now);
        break;
      case 1:
      case 2: {
        const NetAddress& from = senders[script.Byte() % senders.size()];
        const bool sealed = script.Byte() & 1;
        Packet packet{PacketType{script.Byte() % 8}, script.Word()};
        packet.body = script.Piece(1300);
        // Unsealed, the script's bytes are the whole datagram, and the type and sequence drawn
        // above go unused.
        const Bytes datagram =
            sealed ? WritePacket(packet, kProtocolId, kTerms.serverToClientKey) : packet.body;
        const auto payload = connection.Receive(from, datagram, now);
        FUZZ_CHECK(!payload || connection.State() == ClientState::Connected);
        FUZZ_CHECK(!payload || (!payload->empty() && payload->size() <= kLargestPayloadRead));
        break;
      }
      case 3: {
        const Bytes payload = script.Piece(1100);
        const bool sent = connection.Send(payload, now);
        FUZZ_CHECK(!sent || connection.State() == ClientState::Connected);
        FUZZ_CHECK(!sent || (!payload.empty() && payload.size() <= kLargestPayloadSent));
        break;
      }
      default:
        // The loop goes on after this, so later steps also tick, receive and send on a closed
        // connection.
        connection.Disconnect();
        FUZZ_CHECK(!connection.IsLive());
    }
  }
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  Script script(View(data, size));
  Run(script);
  return 0;
}
