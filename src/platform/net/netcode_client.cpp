/*
 * Drives a `Connection` from a worker thread that receives datagrams, updates timers and reports
 * changes of state. Callers and the worker share the attempt under one mutex, which is let go
 * before a handler runs. Only `Connect` and `Stop` replace the attempt, and they do so while no
 * worker is running, so the worker may read the pointer without the lock.
 */
#include "platform/net/netcode_client.h"

#include "platform/core/log.h"
#include "platform/net/net_clock.h"
#include "platform/net/netcode_connection.h"
#include "platform/net/udp_socket.h"

namespace ember {
namespace {

constexpr int kTickMilliseconds = 10;
// A flood must not keep the worker from its timers, nor from being stopped.
constexpr int kMostDatagramsPerTick = 256;

}  // namespace

// A server ties a token to the port that first presents it, so each attempt keeps its sockets.
struct NetcodeClient::Attempt {
  explicit Attempt(ByteView token)
      : connection(token, NetNow(), [this](const NetAddress& to, ByteView datagram) {
          (to.family == NetAddress::Family::V4 ? v4 : v6).Send(to, datagram);
        }) {}

  const UdpSocket v4{{.family = NetAddress::Family::V4}};
  const UdpSocket v6{{.family = NetAddress::Family::V6}};
  const std::array<const UdpSocket*, 2> sockets{&v4, &v6};
  // Declared after the sockets it transmits through, so that they are built before it and outlive
  // it.
  netcode::Connection connection;
};

NetcodeClient::NetcodeClient(Handlers handlers) : _handlers(std::move(handlers)) {}

NetcodeClient::~NetcodeClient() { Stop(); }

void NetcodeClient::Connect(ByteView token) {
  Disconnect();
  {
    const std::scoped_lock lock(_mutex);
    _attempt = std::make_unique<Attempt>(token);
  }
  // Must come before the worker starts, whose loop ends at once if the state still reads
  // Disconnected.
  ReportState();
  _worker = std::jthread([this](const std::stop_token& stop) { NetworkTickThread(stop); });
}

void NetcodeClient::Disconnect() {
  Stop();
  SetState(ClientState::Disconnected);
}

bool NetcodeClient::Send(ByteView payload) {
  const std::scoped_lock lock(_mutex);
  return _attempt && _attempt->connection.Send(payload, NetNow());
}

void NetcodeClient::Stop() {
  // Assigning an empty thread asks the old one to stop and joins it. This must happen before
  // locking, since the worker needs the mutex to finish its round.
  _worker = {};
  const std::scoped_lock lock(_mutex);
  if (_attempt) _attempt->connection.Disconnect();
  _attempt.reset();
}

void NetcodeClient::NetworkTickThread(const std::stop_token& stop) {
  // States above Disconnected are the live ones; the failures are negative, so they end the loop
  // too.
  while (!stop.stop_requested() && _state > ClientState::Disconnected) {
    try {
      ReceiveWaiting();
      {
        const std::scoped_lock lock(_mutex);
        _attempt->connection.Update(NetNow());
      }
      ReportState();
    } catch (...) {
      // An exception that left the thread function would end the program, so one from a handler is
      // logged and the loop goes on.
      Log::CurrentFault("the network thread");
    }
    UdpSocket::WaitForAny(_attempt->sockets, kTickMilliseconds);
  }
}

void NetcodeClient::ReceiveWaiting() {
  for (const UdpSocket* socket : _attempt->sockets) {
    for (int i = 0; i < kMostDatagramsPerTick; ++i) {
      const auto datagram = socket->Receive();
      if (!datagram) break;
      std::unique_lock lock(_mutex);
      const auto payload = _attempt->connection.Receive(datagram->peer, datagram->bytes, NetNow());
      // A handler may call `Send`, which takes this same mutex and would deadlock if it were still
      // held.
      lock.unlock();
      // Reported before the payload, so handlers hear of a change of state before any data that
      // follows it.
      ReportState();
      if (payload && _handlers.onPayload) _handlers.onPayload(*payload);
    }
  }
}

void NetcodeClient::ReportState() {
  std::unique_lock lock(_mutex);
  const ClientState state = _attempt->connection.State();
  lock.unlock();
  SetState(state);
}

void NetcodeClient::SetState(ClientState state) {
  // The exchange makes a repeated state silent, and a handler that asks `State` already sees the
  // new one.
  if (_state.exchange(state) != state && _handlers.onStateChanged) _handlers.onStateChanged(state);
}

}  // namespace ember
