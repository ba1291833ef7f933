/*
 * Hosts one match on a socket of its own. Datagrams pass through a simulated link in each
 * direction; the netcode server hands their payloads to one channel per slot, which yields whole
 * messages for the match, and the match's own messages take the same way back. Network and match
 * advance in Update(), at the times the caller passes in. Reserve() holds places for players who
 * have not joined yet.
 */
#include "stand_in_servers/game_room.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"

namespace ember {
namespace {

constexpr double kReservationSeconds = 10;
constexpr double kLongestEmptySeconds = 60;

NetAddress LocalAddress(const std::string& ip) {
  const std::optional<NetAddress> address = NetAddress::Parse(ip, 0);
  if (!address) throw std::invalid_argument("the game server's address is not an IP: " + ip);
  return *address;
}

// Slots count from 0 and players from 1: slot 0 is player 1.
int PlayerIn(size_t slot) { return static_cast<int>(slot) + 1; }
size_t SlotOf(int player) { return static_cast<size_t>(player - 1); }

}  // namespace

GameRoom::GameRoom(const StandInSettings& settings, MMContainer::Room info, std::uint64_t seed)
    : _settings(settings),
      _info(std::move(info)),
      _socket(LocalAddress(settings.gameServerIp)),
      _inbound(seed + 1),
      _outbound(seed + 2),
      _server({settings.shared.token.protocolId, settings.shared.token.privateKey, _socket.Local(),
               static_cast<size_t>(settings.players)},
              ServerHandlers()),
      _match(settings, seed, std::bind_front(&GameRoom::SendMessage, this)) {
  if (!_socket.IsOpen()) throw std::runtime_error("cannot open a port for a room");
  // The socket was opened with port 0, which lets the system choose, so the real port is read back
  // from it.
  _info.Endpoints = {IPPort{_socket.Local().Ip(), _socket.Local().port}};
}

bool GameRoom::Reserve(const std::string& guid, double now) {
  // The player's own reservation goes first, so that asking again renews it and does not count
  // twice. With 4 places, 2 players and 1 other reservation, taken is 3 and there is room.
  _reservedUntil.erase(guid);
  std::erase_if(_reservedUntil, [&](const auto& entry) { return entry.second < now; });
  const int taken = _match.PlayerCount() + static_cast<int>(_reservedUntil.size());
  if (_match.HasStarted() || taken >= _settings.players) return false;
  _reservedUntil[guid] = now + kReservationSeconds;
  _lastWanted = now;
  return true;
}

void GameRoom::Update(const Impairment& impairment, double now) {
  // Kept for the handlers, which the server calls without these values.
  _impairment = impairment;
  _now = now;
  _server.Update(now);
  while (const auto datagram = _socket.Receive()) _inbound.Put(*datagram, impairment, now);
  for (const auto& [peer, bytes] : _inbound.TakeArrived(now)) _server.Receive(peer, bytes);
  _match.Update(now);
  for (auto& [slot, channel] : _channels) channel.Update(now);
  for (const auto& [peer, bytes] : _outbound.TakeArrived(now)) _socket.Send(peer, bytes);
  if (!_channels.empty()) _lastWanted = now;
}

bool GameRoom::IsAbandoned() const {
  // Once the match has started, an empty room is abandoned at once, as Reserve() lets nobody in
  // any more.
  return _channels.empty() && (_match.HasStarted() || _now - _lastWanted > kLongestEmptySeconds);
}

netcode::Server::Handlers GameRoom::ServerHandlers() {
  return {.transmit =
              [this](const NetAddress& to, ByteView bytes) {
                // Copied, as the link may hold the bytes until a later update.
                _outbound.Put({to, Bytes(bytes)}, _impairment, _now);
              },
          .onConnected =
              [this](size_t slot) {
                _channels.try_emplace(
                    slot, [this, slot](ByteView packet) { _server.Send(slot, packet); });
              },
          .onDisconnected =
              [this](size_t slot) {
                _channels.erase(slot);
                _match.Leave(PlayerIn(slot));
              },
          .onPayload = std::bind_front(&GameRoom::OnPayload, this)};
}

void GameRoom::OnPayload(size_t slot, ByteView payload) {
  for (const Bytes& bytes : _channels.at(slot).Receive(payload, _now)) {
    try {
      const Message message = Message::Unpack(bytes);
      if (message.MsgType == MessageType::PlayerInfo) {
        // Dropped before the match takes the player in, or both would count towards the places
        // taken.
        _reservedUntil.erase(message.Msg.As<MsgPlayerInfo>().PlGuid);
      }
      _match.Receive(PlayerIn(slot), message, _now);
    } catch (const std::exception& error) {
      Log::Warning("Player {} sent a bad message: {}", PlayerIn(slot), error.what());
    }
  }
}

void GameRoom::SendMessage(int player, const Message& message) {
  // at() throws for a slot without a channel, so the match may address connected players only.
  if (!_channels.at(SlotOf(player)).Send(message.Pack(), _now)) {
    Log::Warning("Player {} is too far behind for a {} message", player, NameOf(message.MsgType));
  }
}

}  // namespace ember
