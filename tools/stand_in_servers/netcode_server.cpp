/*
 * Runs the server's half of a connection handshake over datagrams, then keeps each connected
 * client in a slot. Receive sorts datagrams by sender: one with a slot goes to OnClientPacket,
 * while anyone else has to send a sealed token, get a challenge and return it before OnResponse
 * moves them from the candidates to a slot. Update sets the time that the other calls work with,
 * drops silent peers and keeps quiet links alive. Packets leave through Transmit and the caller's
 * handler.
 */
#include "stand_in_servers/netcode_server.h"

#include <algorithm>
#include <stdexcept>

namespace ember::netcode {
namespace {

constexpr size_t kChallengeTokenSize = 284;

}  // namespace

Server::Server(Settings settings, Handlers handlers)
    : _settings(std::move(settings)), _handlers(std::move(handlers)), _slots(_settings.slots) {}

void Server::Update(double now) {
  _now = now;
  std::erase_if(_candidates, [&](const auto& entry) { return IsSilent(entry.second); });
  for (size_t slot = 0; slot < _slots.size(); ++slot) {
    const std::optional<Peer>& peer = _slots[slot];
    // Free empties the optional that `peer` refers to, so the next line skips a slot dropped here.
    if (peer && IsSilent(*peer)) Free(slot);
    if (peer && now - peer->sentAt >= kKeepAliveInterval) SendKeepAlive(slot);
  }
}

void Server::Receive(const NetAddress& from, ByteView datagram) {
  // Slots come first, so a repeated request from a connected address cannot start a second
  // handshake.
  for (size_t slot = 0; slot < _slots.size(); ++slot) {
    const std::optional<Peer>& peer = _slots[slot];
    if (peer && peer->address == from) return OnClientPacket(slot, datagram);
  }
  if (const auto request = ReadRequest(datagram)) {
    OnRequest(from, *request);
  } else if (const auto candidate = _candidates.find(from); candidate != _candidates.end()) {
    OnResponse(candidate->second, datagram);
  }
}

void Server::Send(size_t slot, ByteView payload) {
  const std::optional<Peer>& peer = _slots[slot];
  if (!peer) return;
  // The client discards payloads until it has seen a keep-alive.
  if (!peer->confirmed) SendKeepAlive(slot);
  SendToSlot(slot, PacketType::Payload, payload);
}

void Server::Disconnect(size_t slot) {
  if (!_slots[slot]) return;
  // A datagram can get lost, and once the slot is free nothing more is sent to this peer, so the
  // notice is repeated beforehand.
  for (int i = 0; i < kDisconnectRepeats; ++i) SendToSlot(slot, PacketType::Disconnect, {});
  Free(slot);
}

void Server::OnRequest(const NetAddress& from, const SealedToken& sealed) {
  if (sealed.protocolId != _settings.protocolId || sealed.expireTime <= UnixTime()) return;
  const auto token = sealed.Open(_settings.privateKey);
  if (!token || !std::ranges::count(token->terms.addresses, _settings.address)) return;
  if (HasSlot(token->clientId)) return;
  const Bytes tag = sealed.bytes.substr(kSealedTokenSize - kTagSize);
  // The first address to show a token keeps it: try_emplace leaves an existing owner in place, so
  // the same address may ask again while another is ignored.
  if (_tokenOwners.try_emplace(tag, from).first->second != from) return;

  const Peer peer{from, token->terms, token->clientId, _now};
  if (!FreeSlot()) return Transmit(peer, {PacketType::Denied, _sharedSequence++});
  _candidates[from] = peer;
  ByteWriter challenge;
  challenge.Put(token->clientId).Put(token->userData).PadTo(kChallengeTokenSize);
  // The number seals the challenge and travels in front of it, so OnResponse can open it without
  // having stored it. Counting up keeps a number from serving twice under the key.
  const std::uint64_t number = _challengeSequence++;
  ByteWriter body;
  body.Put(number).Put(Seal(challenge.Finish(), {}, number, _challengeKey));
  Transmit(peer, {PacketType::Challenge, _sharedSequence++, body.Finish()});
}

void Server::OnResponse(Peer& candidate, ByteView datagram) {
  const auto packet = ReadPacket(datagram, Side::Server, _settings.protocolId,
                                 candidate.terms.clientToServerKey, candidate.window);
  if (!packet || packet->type != PacketType::Response) return;
  ByteReader body(packet->body);
  const auto number = body.Take<std::uint64_t>();
  const auto challenge = Open(body.Rest(), {}, number, _challengeKey);
  if (!challenge) return;
  candidate.clientId = ByteReader(*challenge).Take<std::uint64_t>();
  // Checked again, since two addresses with different tokens may both be candidates for one client
  // id; the first to answer gets the slot.
  if (HasSlot(candidate.clientId)) return;

  const auto slot = FreeSlot();
  if (!slot) return Transmit(candidate, {PacketType::Denied, _sharedSequence++});
  candidate.heardAt = _now;
  // The slot takes a copy, and the erase then destroys what `candidate` refers to, so nothing
  // below may use it.
  _candidates.erase(_slots[*slot].emplace(candidate).address);
  SendKeepAlive(*slot);
  _handlers.onConnected(*slot);
}

void Server::OnClientPacket(size_t slot, ByteView datagram) {
  Peer& peer = Occupant(slot);
  const auto packet = ReadPacket(datagram, Side::Server, _settings.protocolId,
                                 peer.terms.clientToServerKey, peer.window);
  if (!packet || packet->type == PacketType::Response) return;
  if (packet->type == PacketType::Disconnect) return Free(slot);
  peer.confirmed = true;
  peer.heardAt = _now;
  // Comes last because the handler may call Disconnect, which empties the slot behind `peer`.
  if (packet->type == PacketType::Payload) _handlers.onPayload(slot, packet->body);
}

bool Server::HasSlot(std::uint64_t clientId) const {
  return std::ranges::any_of(_slots,
                             [&](const auto& peer) { return peer && peer->clientId == clientId; });
}

std::optional<size_t> Server::FreeSlot() const {
  for (size_t slot = 0; slot < _slots.size(); ++slot) {
    if (!_slots[slot]) return slot;
  }
  return std::nullopt;
}

Server::Peer& Server::Occupant(size_t slot) {
  std::optional<Peer>& peer = _slots[slot];
  if (!peer) throw std::logic_error("a free slot has no peer");
  return *peer;
}

bool Server::IsSilent(const Peer& peer) const {
  // A negative timeout never runs out. With a timeout of 5, a peer last heard at 10 is silent from
  // 15 on.
  return peer.terms.timeoutSeconds >= 0 && _now - peer.heardAt >= peer.terms.timeoutSeconds;
}

void Server::Free(size_t slot) {
  // Emptied before the handler runs, so that a Send or Disconnect to this slot from there does
  // nothing.
  _slots[slot].reset();
  _handlers.onDisconnected(slot);
}

void Server::Transmit(const Peer& peer, const Packet& packet) const {
  _handlers.transmit(peer.address,
                     WritePacket(packet, _settings.protocolId, peer.terms.serverToClientKey));
}

void Server::SendToSlot(size_t slot, PacketType type, ByteView body) {
  Peer& peer = Occupant(slot);
  // Any packet to the slot counts, so a busy one needs no keep-alives from Update.
  peer.sentAt = _now;
  Transmit(peer, {type, peer.sequence++, Bytes(body)});
}

void Server::SendKeepAlive(size_t slot) {
  SendToSlot(
      slot, PacketType::KeepAlive,
      KeepAliveBody(static_cast<std::uint32_t>(slot), static_cast<std::uint32_t>(_slots.size())));
}

}  // namespace ember::netcode
