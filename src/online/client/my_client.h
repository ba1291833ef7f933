#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "online/wire/envelopes.h"
#include "platform/core/core.h"
#include "platform/net/address.h"
#include "platform/net/netcode_client.h"
#include "platform/net/reliable_channel.h"

namespace ember {

// The game's one connection to the game server, on an object that outlives the scenes. The
// transport's worker fills two queues, and the game thread takes from them. Everything public is
// for the game thread; without an instance it behaves as if disconnected.
class MyClient : public Component {
 public:
  static inline Ref<MyClient> Instance;
  // The local player's number in the match, and its character.
  static inline PerBoot<int> ID;
  static inline Ref<GameObject> MyCharacter;

  // Raised for each state as `TakeState` hands it out.
  static inline PerBoot<Signal<ClientState>> OnStateChanged;
  // Raised by `Disconnect` in a friends' match, for whoever holds the games service's room.
  static inline PerBoot<Signal<>> OnLeavingFriends;

  MyClient();

  // Connects to `Endpoints` and returns at once. Throws if they make no token: none, or over 32.
  static void ConnectToServer();
  // Drops whatever is still queued, in both directions.
  static void Disconnect();
  static void Send(const Message& message);

  // The oldest of those waiting.
  static std::optional<Message> TakeMessage();
  static std::optional<ClientState> TakeState();

  static ClientState MyState();
  static bool IsConnected() { return MyState() == ClientState::Connected; }
  static std::string GUID();
  static void SetGUID(std::string_view guid);

  // In milliseconds.
  static float RTT() { return Stats().rtt; }
  static float SentKBPS() { return Stats().sentKbps; }
  static float RecvKBPS() { return Stats().receivedKbps; }
  static float PacketLoss() { return Stats().packetLoss; }

  std::vector<NetAddress> Endpoints;
  // Bytes in the last second of game time.
  float BytesRecieve = 0;
  float BytesSend = 0;

 protected:
  void OnCreate() override;
  void OnQuit() override;

 private:
  static ReliableChannel::Statistics Stats();

  void Update() override { CalcBandwidth(); }
  void CalcBandwidth();
  Routine UpdReliableState();
  Bytes InitConnection();
  void CloseConnection();

  // These may run on the worker; the last two under the lock.
  void Client_OnStateChanged(ClientState state);
  void MyClient_OnMessageReceived(ByteView payload);
  void Client_OnMessageReceived(ByteView payload);
  void TransmitProc(ByteView packet);

  std::uint64_t clientID = 0;
  // Of the latest connect token: a fresh nonce for each, and the endpoints it names.
  std::uint64_t sequenceNumber = 0;
  std::vector<NetAddress> addressList;
  float _t = 0;
  std::atomic<size_t> _incomingMsgs = 0;
  std::atomic<size_t> _sendMsgs = 0;

  std::mutex _lock;  // Guards the next three.
  std::deque<Message> NetworkMessageQueue;
  std::deque<ClientState> _states;
  ReliableChannel _reliable;

  // Last, so that its worker stops before anything that the worker uses goes.
  NetcodeClient _client;
};

}  // namespace ember
