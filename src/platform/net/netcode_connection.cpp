/*
 * Holds the client's side of the protocol as a state machine without clock, socket or thread:
 * callers pass in the time and the datagrams, and packets leave through a callback. `Receive`
 * moves the handshake forward and notes what it heard. `Update` sends what is due and decides on
 * time-outs, refusals and falling back to the token's next address.
 */
#include "platform/net/netcode_connection.h"

namespace ember::netcode {

using enum ClientState;

Connection::Connection(ByteView token, double now, Transmit transmit)
    : _transmit(std::move(transmit)), _startedAt(now) {
  if (auto read = ConnectToken::Read(token)) {
    _token = std::move(*read);
    Dial(0, now);
  }
}

std::optional<Bytes> Connection::Receive(const NetAddress& from, ByteView datagram, double now) {
  if (!IsLive() || from != Server()) return std::nullopt;
  auto packet = ReadPacket(datagram, Side::Client, _token.sealed.protocolId,
                           _token.terms.serverToClientKey, _window);
  if (!packet) return std::nullopt;

  const PacketType type = packet->type;
  // A challenge counts only while requesting, so a repeated one does not replace the first.
  if (type == PacketType::Challenge && _state == SendingConnectionRequest) {
    _challenge = std::move(packet->body);
    _state = SendingChallengeResponse;
  } else if (type == PacketType::KeepAlive && _state != SendingConnectionRequest) {
    if (IsConnecting()) _turnedAway = false;  // A slot came free after all.
    _state = Connected;
  } else if (type == (IsConnecting() ? PacketType::Denied : PacketType::Disconnect)) {
    // Only noted here. `Update` decides whether this means the next address or the end.
    _turnedAway = true;
  } else if (type != PacketType::Payload || _state != Connected) {
    return std::nullopt;
  }
  // Packets refused above never get here, so they do not put off the time-out.
  _heardAt = now;
  if (type != PacketType::Payload) return std::nullopt;
  return std::move(packet->body);
}

void Connection::Update(double now) {
  if (!IsLive()) return;
  // `Dial` clears the time of sending, so the first update after it sends at once.
  if (!_sentAt || now - *_sentAt > kKeepAliveInterval) {
    SendWhatIsDue();
    _sentAt = now;
  }

  // In seconds, counted from the start on the caller's clock: created at 1000 and expiring at 1030
  // gives 30 s. All addresses share it, as `Dial` leaves the start alone.
  const auto lifetime = static_cast<double>(_token.sealed.expireTime - _token.createTime);
  const int timeout = _token.terms.timeoutSeconds;
  // With a time-out of 5 and the last packet at 10.0, silence begins after 15.0. A negative
  // time-out never ends.
  const bool silent = timeout >= 0 && now - _heardAt > timeout;
  if (!IsConnecting()) {
    if (_turnedAway || silent) _state = _turnedAway ? Disconnected : ConnectionTimedOut;
  } else if (now - _startedAt >= lifetime) {
    _state = ConnectTokenExpired;
  } else if (_turnedAway) {
    FallBack(ConnectionDenied, now);
  } else if (silent) {
    const bool answered = _state == SendingChallengeResponse;
    FallBack(answered ? ChallengeResponseTimedOut : ConnectionRequestTimedOut, now);
  }
}

bool Connection::Send(ByteView payload, double now) {
  if (_state != Connected || payload.empty() || payload.size() > kLargestPayloadSent) return false;
  SendPacket(PacketType::Payload, payload);
  // A payload also shows that the client is alive, so it puts off the next keep-alive.
  _sentAt = now;
  return true;
}

void Connection::Disconnect() {
  if (!IsLive()) return;
  // A datagram may get lost and no answer is awaited, so the farewell goes out several times.
  for (int i = 0; i < kDisconnectRepeats; ++i) SendPacket(PacketType::Disconnect, {});
  _state = Disconnected;
}

// Starts afresh with one address. `_sequence` runs on, because all addresses share one sending key
// and a packet number must not repeat under it.
void Connection::Dial(size_t address, double now) {
  _state = SendingConnectionRequest;
  _address = address;
  _window = {};
  _challenge.clear();
  _sentAt.reset();
  _heardAt = now;
  _turnedAway = false;
}

// With three addresses, failures at 0 and 1 dial the next; one at 2 becomes the final state.
void Connection::FallBack(ClientState failure, double now) {
  if (_address + 1 < _token.terms.addresses.size()) {
    Dial(_address + 1, now);
  } else {
    _state = failure;
  }
}

void Connection::SendWhatIsDue() {
  if (_state == SendingConnectionRequest) {
    ++_sequence;
    _transmit(Server(), WriteRequest(_token.sealed));
  } else if (_state == SendingChallengeResponse) {
    SendPacket(PacketType::Response, _challenge);
  } else {
    SendPacket(PacketType::KeepAlive, KeepAliveBody(0, 0));
  }
}

void Connection::SendPacket(PacketType type, ByteView body) {
  _transmit(Server(), WritePacket({type, _sequence++, Bytes(body)}, _token.sealed.protocolId,
                                  _token.terms.clientToServerKey));
}

}  // namespace ember::netcode
