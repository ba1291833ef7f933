#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/net/bytes.h"

namespace ember {

// Delivers messages once and in order over packets that may be lost, doubled or reordered; see
// docs/reliable_channel.md. It has no socket, clock or lock: times are seconds on any steady clock.
class ReliableChannel {
 public:
  static constexpr size_t kFragmentSize = 1000;
  static constexpr size_t kLargestMessage = 64'000;
  // Fragments in flight, and fragments in flight or waiting for their turn.
  static constexpr size_t kWindow = 128;
  static constexpr size_t kLongestQueue = 2048;

  struct Statistics {
    float rtt = 0;  // Smoothed, in milliseconds; 0 until the first answer.
    // These three cover the last full second.
    float sentKbps = 0;
    float receivedKbps = 0;
    float packetLoss = 0;  // The share of fragments that were repeats, from 0 to 1.
  };

  // `transmit` must not call back into the channel.
  explicit ReliableChannel(std::function<void(ByteView)> transmit);

  // False, with nothing sent, if the message is too large or the peer has fallen too far behind.
  [[nodiscard]] bool Send(ByteView message, double now);
  // Takes any bytes as a packet, and returns the messages that it completes.
  std::vector<Bytes> Receive(ByteView packet, double now);
  // Repeats what has gone unanswered. Call it about ten times a second.
  void Update(double now);
  // Forgets everything, as for a new connection.
  void Reset();

  const Statistics& Stats() const { return _stats; }
  bool AllAcknowledged() const { return _outgoing.empty(); }

 private:
  struct Fragment {
    Bytes bytes;
    bool last = false;  // Of its message.
    bool acknowledged = false;
    std::optional<double> sentAt;
  };

  struct Sample {
    std::optional<double> since;
    size_t bytesSent = 0;
    size_t bytesReceived = 0;
    int fragments = 0;
    int repeats = 0;
  };

  void Transmit(ByteView packet);
  void SendDue(double now);
  void Acknowledged(std::uint32_t number, std::uint32_t expected, std::uint32_t stamp, double now);
  std::vector<Bytes> Assemble();

  std::function<void(ByteView)> _transmit;
  std::deque<Fragment> _outgoing;
  std::uint32_t _firstOutgoing = 0;
  std::map<std::uint32_t, Fragment> _arrived;
  std::uint32_t _expected = 0;
  Bytes _partial;
  Statistics _stats;
  Sample _sample;
};

}  // namespace ember
