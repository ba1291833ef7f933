#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/net/netcode_packet.h"
#include "platform/net/seal.h"

namespace ember::netcode {

// The server's side of netcode.io 1.01, with no socket, clock or thread.
class Server {
 public:
  struct Settings {
    std::uint64_t protocolId = 0;
    Bytes privateKey;
    NetAddress address;
    size_t slots = 1;
  };

  // Only `transmit` must be set. Clients go by their slot.
  struct Handlers {
    std::function<void(const NetAddress&, ByteView)> transmit;
    std::function<void(size_t)> onConnected = [](size_t) {};
    std::function<void(size_t)> onDisconnected = [](size_t) {};
    std::function<void(size_t, ByteView)> onPayload = [](size_t, ByteView) {};
  };

  Server(Settings settings, Handlers handlers);

  // Everything happens at the time of the latest `Update`.
  void Update(double now);
  void Receive(const NetAddress& from, ByteView datagram);
  void Send(size_t slot, ByteView payload);
  void Disconnect(size_t slot);

 private:
  // Someone who has shown a good token.
  struct Peer {
    NetAddress address;
    ConnectionTerms terms;
    std::uint64_t clientId = 0;
    double heardAt = 0;
    double sentAt = 0;
    std::uint64_t sequence = 0;
    bool confirmed = false;
    ReplayWindow window;
  };

  void OnRequest(const NetAddress& from, const SealedToken& sealed);
  void OnResponse(Peer& candidate, ByteView datagram);
  void OnClientPacket(size_t slot, ByteView datagram);
  bool HasSlot(std::uint64_t clientId) const;
  std::optional<size_t> FreeSlot() const;
  // The peer in a slot that the caller knows to be taken.
  Peer& Occupant(size_t slot);
  bool IsSilent(const Peer& peer) const;
  void Free(size_t slot);
  void Transmit(const Peer& peer, const Packet& packet) const;
  void SendToSlot(size_t slot, PacketType type, ByteView body);
  void SendKeepAlive(size_t slot);

  Settings _settings;
  Handlers _handlers;
  double _now = 0;
  Bytes _challengeKey = RandomKey();
  std::uint64_t _challengeSequence = 0;
  // Apart from the slots' own sequences, since both seal under the same keys.
  std::uint64_t _sharedSequence = std::uint64_t{1} << 63;
  std::map<Bytes, NetAddress> _tokenOwners;  // By the token's tag.
  std::map<NetAddress, Peer> _candidates;
  std::vector<std::optional<Peer>> _slots;
};

}  // namespace ember::netcode
