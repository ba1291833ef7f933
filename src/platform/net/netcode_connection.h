#pragma once

#include <functional>
#include <optional>

#include "platform/net/client_state.h"
#include "platform/net/netcode_packet.h"

namespace ember::netcode {

// The client's side of one connection, with no socket, clock or thread: those are its owner's.
class Connection {
 public:
  using Transmit = std::function<void(const NetAddress&, ByteView)>;

  Connection(ByteView token, double now, Transmit transmit);

  ClientState State() const { return _state; }
  // Connecting or connected.
  bool IsLive() const { return _state > ClientState::Disconnected; }

  // Takes a datagram from anyone, and gives its payload if it is one of the server's.
  std::optional<Bytes> Receive(const NetAddress& from, ByteView datagram, double now);
  // Sends what is due and notices the end of the connection.
  void Update(double now);
  // False if there is no connection, or the payload is empty or too large.
  bool Send(ByteView payload, double now);
  void Disconnect();

 private:
  bool IsConnecting() const { return IsLive() && _state != ClientState::Connected; }
  const NetAddress& Server() const { return _token.terms.addresses[_address]; }

  void Dial(size_t address, double now);
  void FallBack(ClientState failure, double now);
  void SendWhatIsDue();
  void SendPacket(PacketType type, ByteView body);

  ConnectToken _token;
  Transmit _transmit;
  ClientState _state = ClientState::InvalidConnectToken;
  std::uint64_t _sequence = 0;
  double _startedAt;

  // These begin anew with each of the token's addresses.
  size_t _address = 0;
  ReplayWindow _window;
  Bytes _challenge;
  std::optional<double> _sentAt;
  double _heardAt = 0;
  bool _turnedAway = false;  // The server has denied or ended the connection.
};

}  // namespace ember::netcode
