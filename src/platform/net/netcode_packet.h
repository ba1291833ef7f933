#pragma once

#include <array>
#include <optional>

#include "platform/net/connect_token.h"

namespace ember::netcode {

// Some servers drop payloads well short of the size that the standard allows.
inline constexpr size_t kLargestPayloadRead = 1200;
inline constexpr size_t kLargestPayloadSent = 1024;
inline constexpr double kKeepAliveInterval = 0.1;
// A parting word is not answered, so it is said often enough for one to arrive.
inline constexpr int kDisconnectRepeats = 10;

enum class PacketType { Request, Denied, Challenge, Response, KeepAlive, Payload, Disconnect };
enum class Side { Client, Server };

// Any packet but a request, before sealing.
struct Packet {
  PacketType type = PacketType::Payload;
  std::uint64_t sequence = 0;
  Bytes body;
};

// Remembers which of a peer's latest packets have come, so that none counts twice.
class ReplayWindow {
 public:
  bool Refuses(std::uint64_t sequence) const;
  void Record(std::uint64_t sequence);

 private:
  static constexpr size_t kSize = 256;

  std::uint64_t _newest = 0;
  std::array<std::optional<std::uint64_t>, kSize> _cells{};
};

Bytes WriteRequest(const SealedToken& token);
std::optional<SealedToken> ReadRequest(ByteView datagram);

Bytes WritePacket(const Packet& packet, std::uint64_t protocolId, ByteView key);
// Nothing for a datagram that is malformed, forged, replayed or not meant for the `reader`.
std::optional<Packet> ReadPacket(ByteView datagram, Side reader, std::uint64_t protocolId,
                                 ByteView key, ReplayWindow& window);

Bytes KeepAliveBody(std::uint32_t clientIndex, std::uint32_t slotCount);

}  // namespace ember::netcode
