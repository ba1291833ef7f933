/*
 * Cuts messages into numbered fragments, repeats each until it is acknowledged, and joins them
 * again on the other side. Send queues fragments and SendDue transmits those inside the window.
 * Receive hands acknowledgements to Acknowledged, which drops finished fragments from the front of
 * the queue and so lets waiting ones go out. Arriving fragments are kept by number until Assemble
 * can take them in order.
 */
#include "platform/net/reliable_channel.h"

#include <utility>

namespace ember {
namespace {

enum Kind : std::uint8_t { kFragment = 1, kLastFragment = 2, kAcknowledgement = 3 };

constexpr double kStampsPerSecond = 10'000;
constexpr float kRttSmoothing = 0.125f;
constexpr float kLongestRtt = 5000;
// A fragment is repeated after this many round trips, plus the margin.
constexpr double kPatience = 1.25;
constexpr double kPatienceMargin = 0.05;
constexpr double kFirstPatience = 0.25;

// Going through 64 bits makes the count wrap instead of overflowing. At 10,000 ticks a second that
// happens after about 119 hours, and unsigned differences stay right across it.
std::uint32_t Stamp(double now) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(now * kStampsPerSecond));
}

float Kbps(size_t bytes, double seconds) {
  return static_cast<float>(static_cast<double>(bytes) * 8 / 1000 / seconds);
}

}  // namespace

ReliableChannel::ReliableChannel(std::function<void(ByteView)> transmit)
    : _transmit(std::move(transmit)) {}

bool ReliableChannel::Send(ByteView message, double now) {
  if (message.size() > kLargestMessage) return false;
  // The division rounds down, and `>=` makes up for the last piece: 2500 bytes give 2, so 2045
  // queued fragments still leave room for its three.
  if (_outgoing.size() + message.size() / kFragmentSize >= kLongestQueue) return false;
  // The body runs once even for an empty message, which travels as one empty last fragment.
  do {
    const ByteView piece = message.substr(0, kFragmentSize);
    message.remove_prefix(piece.size());
    _outgoing.push_back({Bytes(piece), message.empty()});
  } while (!message.empty());
  SendDue(now);
  return true;
}

std::vector<Bytes> ReliableChannel::Receive(ByteView packet, double now) {
  _sample.bytesReceived += packet.size();
  ByteReader in(packet);
  const auto kind = in.Take<std::uint8_t>();
  const auto number = in.Take<std::uint32_t>();
  const auto stamp = in.Take<std::uint32_t>();
  if (kind == kAcknowledgement) {
    const auto expected = in.Take<std::uint32_t>();
    if (in.Ok() && in.Rest().empty()) Acknowledged(number, expected, stamp, now);
    return {};
  }
  if (kind != kFragment && kind != kLastFragment) return {};
  // The signed difference survives the wrap: number 2 with 4294967295 expected is 3 ahead. A
  // negative lead is a fragment already assembled; one beyond the window goes unanswered, so the
  // peer will repeat it.
  const auto lead = static_cast<std::int32_t>(number - _expected);
  if (!in.Ok() || in.Rest().size() > kFragmentSize || lead >= std::int32_t{kWindow}) return {};

  // An old fragment is not stored again but is still answered below, since the earlier answer may
  // have been lost.
  if (lead >= 0) _arrived.emplace(number, Fragment{Bytes(in.Rest()), kind == kLastFragment});
  // This must come before the answer, so that `_expected` there already covers what has just
  // arrived.
  std::vector<Bytes> messages = Assemble();
  // Answering at once is what keeps any waiting of ours out of the peer's round-trip time.
  ByteWriter answer;
  Transmit(
      answer.Put<std::uint8_t>(kAcknowledgement).Put(number).Put(stamp).Put(_expected).Finish());
  return messages;
}

void ReliableChannel::Update(double now) {
  SendDue(now);
  if (!_sample.since) _sample.since = now;
  const double seconds = now - *_sample.since;
  if (seconds < 1) return;
  _stats.sentKbps = Kbps(_sample.bytesSent, seconds);
  _stats.receivedKbps = Kbps(_sample.bytesReceived, seconds);
  _stats.packetLoss =
      static_cast<float>(_sample.repeats) / static_cast<float>(std::max(_sample.fragments, 1));
  _sample = {now};
}

// Numbering restarts at 0 here, so the peer's channel must begin anew too.
void ReliableChannel::Reset() { *this = ReliableChannel(std::move(_transmit)); }

void ReliableChannel::Transmit(ByteView packet) {
  _sample.bytesSent += packet.size();
  _transmit(packet);
}

void ReliableChannel::SendDue(double now) {
  // With a round trip of 100 ms a fragment waits 1.25 * 0.1 + 0.05 = 0.175 seconds before it is
  // repeated.
  const double patience =
      _stats.rtt > 0 ? kPatience * _stats.rtt / 1000 + kPatienceMargin : kFirstPatience;
  for (std::uint32_t i = 0; i < std::min(_outgoing.size(), kWindow); ++i) {
    Fragment& fragment = _outgoing[i];
    if (fragment.acknowledged || (fragment.sentAt && now - *fragment.sentAt < patience)) continue;
    ++_sample.fragments;
    if (fragment.sentAt) ++_sample.repeats;
    fragment.sentAt = now;
    ByteWriter out;
    out.Put<std::uint8_t>(fragment.last ? kLastFragment : kFragment);
    // Each sending has its own stamp, so an answer to a repeat measures from the repeat.
    Transmit(out.Put(_firstOutgoing + i).Put(Stamp(now)).Put(fragment.bytes).Finish());
  }
}

void ReliableChannel::Acknowledged(std::uint32_t number, std::uint32_t expected,
                                   std::uint32_t stamp, double now) {
  // A stamp from the future wraps to a huge value and fails the limit below.
  const auto rtt = static_cast<float>((Stamp(now) - stamp) * 1000.0 / kStampsPerSecond);
  // The first sample is taken whole; later ones move the average by an eighth: 180 after 100 gives
  // 110.
  if (rtt <= kLongestRtt) _stats.rtt += (rtt - _stats.rtt) * (_stats.rtt > 0 ? kRttSmoothing : 1);

  // Numbers from before the window wrap round to huge offsets, like those that were never sent.
  const size_t inFlight = std::min(_outgoing.size(), kWindow);
  const std::uint32_t named = number - _firstOutgoing;
  const std::uint32_t covered = expected - _firstOutgoing;
  if (named < inFlight) _outgoing[named].acknowledged = true;
  for (size_t i = 0; covered <= inFlight && i < covered; ++i) _outgoing[i].acknowledged = true;

  // Fragments leave from the front alone, which keeps each index equal to the number minus
  // `_firstOutgoing`.
  while (!_outgoing.empty() && _outgoing.front().acknowledged) {
    _outgoing.pop_front();
    ++_firstOutgoing;
  }
  SendDue(now);
}

std::vector<Bytes> ReliableChannel::Assemble() {
  std::vector<Bytes> messages;
  // The first gap in the numbers yields an empty node and ends the loop.
  while (const auto next = _arrived.extract(_expected)) {
    ++_expected;
    // A message that has outgrown the limit stops growing, and is dropped at its end.
    if (_partial.size() <= kLargestMessage) _partial += next.mapped().bytes;
    if (!next.mapped().last) continue;
    Bytes message = std::exchange(_partial, {});
    if (message.size() <= kLargestMessage) messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace ember
