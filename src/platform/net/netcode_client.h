#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/bytes.h"
#include "platform/net/client_state.h"

namespace ember {

// A netcode.io 1.01 client that keeps its connection going on a worker thread of its own.
class NetcodeClient {
 public:
  // Called on the worker, or inside `Connect` and `Disconnect`, and never two at once. They may
  // call `Send` and `State`, but nothing else here.
  struct Handlers {
    std::function<void(ClientState)> onStateChanged;
    std::function<void(ByteView)> onPayload;
  };

  explicit NetcodeClient(Handlers handlers);
  // Disconnects without calling a handler.
  ~NetcodeClient();

  // Both wait for the worker to stop: call them on one thread, holding no lock that a handler
  // takes.
  void Connect(ByteView token);
  void Disconnect();

  // From any thread. False if there is no connection, or the payload is not 1 to 1024 bytes.
  bool Send(ByteView payload);
  ClientState State() const { return _state; }

 private:
  struct Attempt;

  void Stop();
  void NetworkTickThread(const std::stop_token& stop);
  void ReceiveWaiting();
  void ReportState();
  void SetState(ClientState state);

  const Handlers _handlers;
  std::atomic<ClientState> _state = ClientState::Disconnected;
  std::mutex _mutex;  // Guards the attempt; never held while a handler runs.
  std::unique_ptr<Attempt> _attempt;
  std::jthread _worker;
};

}  // namespace ember
