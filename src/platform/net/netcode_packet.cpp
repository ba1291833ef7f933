/*
 * Turns packets into datagrams and back. A request carries its token behind plain fields, while
 * the other kinds become a prefix byte, a sequence number of one to eight bytes and a sealed body.
 * ReadPacket tests prefix and number first, opens the seal next, and then records the number in
 * the caller's window. Both sides must build the same associated data from protocol id and prefix,
 * or the tag does not verify.
 */
#include "platform/net/netcode_packet.h"

#include <bit>

#include "platform/net/seal.h"

namespace ember::netcode {
namespace {

using enum PacketType;

constexpr size_t kChallengeBodySize = 308;
constexpr size_t kKeepAliveBodySize = 8;

// A request falls through to the last line and is refused there, as are the values 7 to 15 that
// the prefix has room for.
bool Receives(Side reader, PacketType type) {
  if (type == Denied || type == Challenge) return reader == Side::Client;
  if (type == Response) return reader == Side::Server;
  return type >= KeepAlive && type <= Disconnect;
}

bool BodyFits(PacketType type, size_t size) {
  if (type == Challenge || type == Response) return size == kChallengeBodySize;
  if (type == KeepAlive) return size == kKeepAliveBodySize;
  if (type == Payload) return size >= 1 && size <= kLargestPayloadRead;
  return size == 0;
}

Bytes AssociatedData(std::uint64_t protocolId, std::uint8_t prefix) {
  return ByteWriter().Put(kVersion).Put(protocolId).Put(prefix).Finish();
}

}  // namespace

// Numbers 256 apart share a cell: 5 and 261 both use cell 5. With 300 as the newest, 44 and below
// are refused outright, and testing `_newest` first keeps that subtraction from wrapping.
bool ReplayWindow::Refuses(std::uint64_t sequence) const {
  if (_newest >= kSize && sequence <= _newest - kSize) return true;
  const auto& cell = _cells[sequence % kSize];
  return cell && *cell >= sequence;
}

void ReplayWindow::Record(std::uint64_t sequence) {
  _cells[sequence % kSize] = sequence;
  _newest = std::max(_newest, sequence);
}

Bytes WriteRequest(const SealedToken& token) {
  ByteWriter out;
  out.Put(std::uint8_t{0}).Put(kVersion).Put(token.protocolId).Put(token.expireTime);
  return out.Put(token.sequence).Put(token.bytes).Finish();
}

std::optional<SealedToken> ReadRequest(ByteView datagram) {
  ByteReader in(datagram);
  if (in.Take<std::uint8_t>() != 0 || in.Take(kVersion.size()) != kVersion) return std::nullopt;
  SealedToken token{.protocolId = in.Take<std::uint64_t>(),
                    .expireTime = in.Take<std::uint64_t>(),
                    .sequence = in.Take<std::uint64_t>(),
                    .bytes = Bytes(in.Rest())};
  if (token.bytes.size() != kSealedTokenSize) return std::nullopt;
  return token;
}

Bytes WritePacket(const Packet& packet, std::uint64_t protocolId, ByteView key) {
  // The `| 1` gives number 0 a byte of its own. 255 takes (8 + 7) / 8 = 1 byte, and 256 takes (9 +
  // 7) / 8 = 2.
  const size_t length = (std::bit_width(packet.sequence | 1) + 7) / 8;
  // The length sits in the high four bits: a payload, type 5, with a two-byte number gets 0x25.
  const auto prefix = static_cast<std::uint8_t>(length << 4 | static_cast<size_t>(packet.type));
  const Bytes sealed = Seal(packet.body, AssociatedData(protocolId, prefix), packet.sequence, key);
  return ByteWriter().Put(prefix).Put(packet.sequence, length).Put(sealed).Finish();
}

std::optional<Packet> ReadPacket(ByteView datagram, Side reader, std::uint64_t protocolId,
                                 ByteView key, ReplayWindow& window) {
  ByteReader in(datagram);
  const auto prefix = in.Take<std::uint8_t>();
  const PacketType type{prefix & 0xf};
  const size_t length = prefix >> 4;
  if (!Receives(reader, type) || length < 1 || length > sizeof(std::uint64_t)) return std::nullopt;

  const auto sequence = in.Take<std::uint64_t>(length);
  // Denials, challenges and responses neither consult the window nor enter it.
  const bool counted = type >= KeepAlive;
  if (!in.Ok() || (counted && window.Refuses(sequence))) return std::nullopt;

  auto body = Open(in.Rest(), AssociatedData(protocolId, prefix), sequence, key);
  if (!body) return std::nullopt;
  // Not before the tag has verified: one forged high number would shut out all true ones.
  if (counted) window.Record(sequence);
  // A verified packet whose body has the wrong size has already used up its number.
  if (!BodyFits(type, body->size())) return std::nullopt;
  return Packet{type, sequence, std::move(*body)};
}

Bytes KeepAliveBody(std::uint32_t clientIndex, std::uint32_t slotCount) {
  return ByteWriter().Put(clientIndex).Put(slotCount).Finish();
}

}  // namespace ember::netcode
