// Two reliable channels over a link that the input loses, doubles and reorders packets on, and
// into which it may slip packets of its own. Without those, every message that was accepted
// arrives once and in order, and a quiet link at the end brings the rest.

#include <deque>
#include <vector>

#include "fuzz_support.h"
#include "platform/net/reliable_channel.h"

namespace ember::fuzz {
namespace {

// More than a window's worth; past it the link loses packets, as a real one would.
constexpr size_t kLinkCapacity = 600;
constexpr int kQuietRounds = 200;

struct Link {
  void Carry(ByteView packet) {
    if (packets.size() < kLinkCapacity) packets.emplace_back(packet);
  }
  std::deque<Bytes> packets;
};

struct Peer {
  Link out;
  ReliableChannel channel{[this](ByteView packet) { out.Carry(packet); }};
  std::vector<Bytes> received;
};

// Handles the first packet on `from`'s link: delivered, lost, doubled or put last.
void Disturb(Peer& from, Peer& to, std::uint8_t how, double now) {
  if (from.out.packets.empty()) return;
  Bytes packet = std::move(from.out.packets.front());
  from.out.packets.pop_front();
  if (how == 1) return;
  if (how == 2) from.out.packets.push_front(packet);
  if (how == 3) return from.out.packets.push_back(std::move(packet));
  for (Bytes& message : to.channel.Receive(packet, now)) to.received.push_back(std::move(message));
}

void DeliverAll(Peer& from, Peer& to, double now) {
  while (!from.out.packets.empty()) Disturb(from, to, 0, now);
}

void Run(Script& script) {
  Peer a;
  Peer b;
  std::vector<Bytes> sent;
  bool forged = false;
  double now = 0;

  while (script.More()) {
    const std::uint8_t op = script.Byte();
    switch (op % 6) {
      case 0: {
        const Bytes message = script.Piece(ReliableChannel::kLargestMessage + 1000);
        const bool accepted = a.channel.Send(message, now);
        FUZZ_CHECK(accepted || message.size() > ReliableChannel::kLargestMessage ||
                   !a.channel.AllAcknowledged());
        if (accepted) sent.push_back(message);
        break;
      }
      case 1:
        Disturb(a, b, op / 6 % 4, now);
        break;
      case 2:
        Disturb(b, a, op / 6 % 4, now);
        break;
      case 3:
        now += script.Byte() / 100.0;
        a.channel.Update(now);
        b.channel.Update(now);
        break;
      case 4: {
        // A packet from nowhere, to either end.
        forged = true;
        Peer& to = op & 8 ? a : b;
        for (Bytes& message : to.channel.Receive(script.Piece(1100), now)) {
          to.received.push_back(std::move(message));
        }
        break;
      }
      default:
        (op & 8 ? a : b).channel.Reset();
        forged = true;  // A reset end is a new connection: what was in flight is lost.
    }
    if (!forged) {
      FUZZ_CHECK(a.received.empty());
      FUZZ_CHECK(b.received.size() <= sent.size());
      for (size_t i = 0; i < b.received.size(); ++i) FUZZ_CHECK(b.received[i] == sent[i]);
    }
  }
  if (forged) return;

  for (int round = 0; round < kQuietRounds && !a.channel.AllAcknowledged(); ++round) {
    now += 0.5;
    a.channel.Update(now);
    DeliverAll(a, b, now);
    DeliverAll(b, a, now);
  }
  FUZZ_CHECK(a.channel.AllAcknowledged());
  FUZZ_CHECK(b.received == sent);
  const auto& stats = a.channel.Stats();
  FUZZ_CHECK(stats.rtt >= 0 && stats.packetLoss >= 0 && stats.packetLoss <= 1);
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
