/*
 * Runs two reliable channels against each other over simulated lines that lose, duplicate and
 * delay packets, and checks which messages come out. An end writes its packets to its own line;
 * `Pass` moves the shared clock on, hands what has arrived to the other end and collects the
 * messages it yields. A test sets the network first, then sends and passes time, so the results
 * don't depend on the wall clock. The last test bypasses that loop and feeds hand-made fragments
 * straight into one end.
 */
#include "platform/net/reliable_channel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stand_in_servers/impairment.h"

namespace ember {
namespace {

// Two channels joined by a bad network, on a clock of their own.
class ChannelPair : public testing::Test {
 protected:
  struct End {
    // The channel's callback keeps `this` and a reference to the pair, so an `End` must stay where
    // it was built.
    End(ChannelPair& pair, std::uint64_t seed)
        : line(seed), channel([&pair, this](ByteView packet) {
            line.Put(Bytes(packet), pair.network, pair.now);
          }) {}

    ImpairedLine<Bytes> line;
    ReliableChannel channel;
    std::vector<Bytes> received;
  };

  void Pass(int milliseconds) {
    for (int i = 0; i < milliseconds; ++i) {
      // Divides a whole count of ticks instead of adding up 0.001, so rounding errors don't pile
      // up.
      now = static_cast<double>(++ticks) / 1000;
      for (auto [from, to] : {std::pair{&a, &b}, {&b, &a}}) {
        for (const Bytes& packet : from->line.TakeArrived(now)) {
          for (Bytes& message : to->channel.Receive(packet, now)) to->received.push_back(message);
        }
        // Updates come once in 100 ms while packets are delivered every millisecond, so an end is
        // seldom updated compared with how often it receives.
        if (ticks % 100 == 0) from->channel.Update(now);
      }
    }
  }

  static Bytes Fragment(bool last, std::uint32_t number, ByteView bytes) {
    // A byte of 2 marks a message's last fragment and 1 a fragment with more to follow; then come
    // its number, a zero word and the payload.
    return ByteWriter().Put<std::uint8_t>(last ? 2 : 1).Put(number).Put(0u).Put(bytes).Finish();
  }

  Impairment network;
  int ticks = 0;
  double now = 0;
  End a{*this, 1};
  End b{*this, 2};
};

TEST_F(ChannelPair, DeliversOnceAndInOrderOverABadNetwork) {
  network = {.loss = 0.2f, .duplication = 0.2f, .delay = 0.15f, .jitter = 0.1f};
  // 999, 1000 and 1001 probe the sizes around 1000, and 0 a message with no bytes.
  constexpr auto kSizes = std::to_array<size_t>({150, 0, 1, 999, 1000, 1001, 150, 9000});
  RandomGenerator random(3);
  std::vector<Bytes> sent;
  for (size_t i = 0; i < 600; ++i) {
    Bytes& message =
        sent.emplace_back(i == 300 ? ReliableChannel::kLargestMessage : kSizes[i % 8], '\0');
    for (char& byte : message) byte = static_cast<char>(random.Next());
    ASSERT_TRUE(a.channel.Send(message, now) && b.channel.Send(message, now));
    Pass(30);
  }
  // Time for what was lost near the end to be repeated.
  Pass(5000);
  EXPECT_TRUE(a.received == sent);
  EXPECT_TRUE(b.received == sent);
  EXPECT_TRUE(a.channel.AllAcknowledged());
}

TEST_F(ChannelPair, RoundTripTimeIsTheNetworksAloneDespiteLossAndRareUpdates) {
  network = {.loss = 0.3f, .delay = 0.02f};
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(a.channel.Send("step", now));
    Pass(130);
  }
  // 20 ms each way make 40; waiting for an update or a repeat must not count.
  EXPECT_NEAR(a.channel.Stats().rtt, 40, 2.5);
  EXPECT_GT(a.channel.Stats().packetLoss, 0.1f);
}

TEST_F(ChannelPair, ASilentPeerFillsOnlyABoundedQueueWhichLaterDrains) {
  EXPECT_FALSE(a.channel.Send(Bytes(ReliableChannel::kLargestMessage + 1, 'x'), now));
  network.loss = 1;
  // The cap of 10,000 ends the loop even if the queue never refused.
  size_t accepted = 0;
  while (accepted < 10'000 && a.channel.Send("x", now)) ++accepted;
  EXPECT_EQ(accepted, ReliableChannel::kLongestQueue);
  network.loss = 0;
  Pass(500);
  EXPECT_EQ(b.received.size(), accepted);
}

TEST_F(ChannelPair, AHostilePeerLosesOnlyItsOwnMessage) {
  EXPECT_THAT(b.channel.Receive(Fragment(true, ReliableChannel::kWindow, "far"), 0),
              testing::IsEmpty());
  std::uint32_t number = 0;
  // Leaves `number` at `kWindow - 1`, after that many fragments of one message without an end. The
  // fragment that ends it yields nothing, yet the next number is delivered as usual.
  while (number < ReliableChannel::kWindow - 1) {
    b.channel.Receive(Fragment(false, number++, Bytes(1000, 'x')), 0);
  }
  EXPECT_THAT(b.channel.Receive(Fragment(true, number++, "endless"), 0), testing::IsEmpty());
  EXPECT_THAT(b.channel.Receive(Fragment(true, number, "next"), 0), testing::ElementsAre("next"));

  // Those answers acknowledge far more than this end has sent.
  network.loss = 1;
  ASSERT_TRUE(a.channel.Send("kept", now));
  a.channel.Receive(b.line.TakeArrived(1).back(), now);
  EXPECT_FALSE(a.channel.AllAcknowledged());
}

}  // namespace
}  // namespace ember
