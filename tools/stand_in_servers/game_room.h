#pragma once

#include "online/wire/master_records.h"
#include "platform/net/reliable_channel.h"
#include "platform/net/udp_socket.h"
#include "stand_in_servers/impairment.h"
#include "stand_in_servers/match.h"
#include "stand_in_servers/netcode_server.h"

namespace ember {

// One match behind a UDP port of its own. The port is all that tells which room a client wants: a
// friend arrives without ever having asked the master server.
class GameRoom {
 public:
  // Fills in the room's endpoint. Throws if no port can be had.
  GameRoom(const StandInSettings& settings, MMContainer::Room info, std::uint64_t seed);
  GameRoom(const GameRoom&) = delete;
  GameRoom& operator=(const GameRoom&) = delete;

  // Keeps a place for a player who is about to connect; false if there is none.
  bool Reserve(const std::string& guid, double now);
  void Update(const Impairment& impairment, double now);
  bool IsAbandoned() const;
  std::optional<StandInMatch::Outcome> TakeOutcome() { return _match.TakeOutcome(); }
  std::vector<std::string> TakeLateReports() { return _match.TakeLateReports(); }

  const MMContainer::Room& Info() const { return _info; }
  const UdpSocket& Socket() const { return _socket; }

 private:
  netcode::Server::Handlers ServerHandlers();
  void OnPayload(size_t slot, ByteView payload);
  void SendMessage(int player, const Message& message);

  const StandInSettings& _settings;
  MMContainer::Room _info;
  UdpSocket _socket;
  Impairment _impairment;
  ImpairedLine<Datagram> _inbound;
  ImpairedLine<Datagram> _outbound;
  netcode::Server _server;
  std::map<size_t, ReliableChannel> _channels;  // By slot.
  StandInMatch _match;
  std::map<std::string, double> _reservedUntil;
  double _now = 0;
  double _lastWanted = 0;
};

}  // namespace ember
