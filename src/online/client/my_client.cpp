/*
 * Carries messages between the game and its server, with a reliable channel over the connection.
 * `Send` packs a message for the channel, which emits packets through `TransmitProc`; arriving
 * payloads pass through the channel and wait as whole messages until `TakeMessage`. State changes
 * queue in the same way for `TakeState`. `_lock` guards the channel and both queues, and the
 * static calls work on the `Instance` that `OnCreate` sets.
 */
#include "online/client/my_client.h"

#include "game_state/game_data.h"
#include "online/online_settings.h"
#include "platform/net/net_clock.h"
#include "platform/net/seal.h"

namespace ember {
namespace {

constexpr RealSeconds kUpdateInterval{0.1f};
// Beyond this, packets go unanswered, and the server repeats them once the game has caught up.
constexpr size_t kMostQueuedMessages = 1024;

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue, std::mutex& mutex) {
  // Held only while the item is moved out, so the caller handles it unlocked.
  const std::scoped_lock lock(mutex);
  if (queue.empty()) return std::nullopt;
  std::optional<T> first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

MyClient::MyClient()
    : _reliable([this](ByteView packet) { TransmitProc(packet); }),
      _client({[this](ClientState state) { Client_OnStateChanged(state); },
               [this](ByteView payload) { MyClient_OnMessageReceived(payload); }}) {}

void MyClient::ConnectToServer() {
  Log::Debug("ConnectToServer");
  // `Instance` must exist by now, and `Endpoints` must be filled, since the token is made from
  // them.
  const Bytes token = Instance->InitConnection();
  // A new server counts from the start, however the last connection ended.
  Instance->CloseConnection();
  Instance->_client.Connect(token);
}

void MyClient::Disconnect() {
  Log::Debug("DisconnectFromServer");
  // Raised before the connection closes, so listeners run while it still stands.
  if (GameData::GameType() == GameTypes::WithFriends) OnLeavingFriends->Raise();
  if (Instance) Instance->CloseConnection();
}

void MyClient::Send(const Message& message) {
  if (!IsConnected()) {
    Log::Debug("Client state = {}", NameOf(MyState()));
    return;
  }
  // Packed before the lock is taken, which keeps the time under it short.
  const Bytes packed = message.Pack();
  const std::scoped_lock lock(Instance->_lock);
  if (!Instance->_reliable.Send(packed, NetNow())) {
    Log::Error("Dropped a {} message: it is too large, or the server is too far behind",
               NameOf(message.MsgType));
  }
}

std::optional<Message> MyClient::TakeMessage() {
  return Instance ? TakeFirst(Instance->NetworkMessageQueue, Instance->_lock) : std::nullopt;
}

std::optional<ClientState> MyClient::TakeState() {
  const auto state = Instance ? TakeFirst(Instance->_states, Instance->_lock) : std::nullopt;
  // The lock is free again here. A listener may therefore call `Send` or `Disconnect`, which take
  // it themselves.
  if (state) OnStateChanged->Raise(*state);
  return state;
}

ClientState MyClient::MyState() {
  return Instance ? Instance->_client.State() : ClientState::Disconnected;
}

std::string MyClient::GUID() { return GameData::GUID(); }

void MyClient::SetGUID(std::string_view guid) { GameData::SetGUID(guid); }

ReliableChannel::Statistics MyClient::Stats() {
  if (!Instance) return {};
  const std::scoped_lock lock(Instance->_lock);
  return Instance->_reliable.Stats();
}

void MyClient::OnCreate() {
  Instance = *this;
  // Drawn once and kept for each later connection, unlike the sequence number, which is new for
  // every token.
  clientID = netcode::RandomNumber();
  Object().KeepAcrossScenes();
  StartRoutine(UpdReliableState());
}

void MyClient::OnQuit() { CloseConnection(); }

// Adds up frame time and publishes the byte counts once a second has passed. `exchange` reads and
// clears a counter in one step, so bytes that arrive meanwhile fall into the next count.
void MyClient::CalcBandwidth() {
  _t += Time::Delta();
  if (_t < 1) return;
  BytesRecieve = static_cast<float>(_incomingMsgs.exchange(0));
  BytesSend = static_cast<float>(_sendMsgs.exchange(0));
  _t = 0;
}

Routine MyClient::UpdReliableState() {
  while (true) {
    co_await kUpdateInterval;
    // Taken after the wait and released at the end of each round. Held across the wait, it would
    // block every sender and receiver.
    const std::scoped_lock lock(_lock);
    if (IsConnected()) _reliable.Update(NetNow());
  }
}

Bytes MyClient::InitConnection() {
  if (!Endpoints.empty()) Log::Debug("Connecting to game server. IP = {}", Endpoints[0].Ip());
  sequenceNumber = netcode::RandomNumber();
  addressList = Endpoints;
  netcode::TokenOrder order = OnlineSettings::Current().token;
  order.addresses = addressList;
  order.sequence = sequenceNumber;
  order.clientId = clientID;
  return netcode::MakeConnectToken(order);
}

void MyClient::CloseConnection() {
  // Comes before the lock because the client's callbacks take it too. Clearing afterwards also
  // drops any state that the disconnect itself has queued, so the next connection starts with
  // empty queues.
  _client.Disconnect();
  const std::scoped_lock lock(_lock);
  _reliable.Reset();
  NetworkMessageQueue.clear();
  _states.clear();
}

void MyClient::Client_OnStateChanged(ClientState state) {
  const std::scoped_lock lock(_lock);
  _states.push_back(state);
}

void MyClient::MyClient_OnMessageReceived(ByteView payload) {
  const std::scoped_lock lock(_lock);
  // Checked before the channel sees the packet, so a refused one is not acknowledged. The limit is
  // per packet: with 1023 waiting, one that completes three messages leaves 1026.
  if (NetworkMessageQueue.size() >= kMostQueuedMessages) return;
  for (const Bytes& whole : _reliable.Receive(payload, NetNow())) Client_OnMessageReceived(whole);
}

void MyClient::Client_OnMessageReceived(ByteView payload) {
  // Counted before unpacking, so unreadable messages add to the traffic as well.
  _incomingMsgs += payload.size();
  try {
    NetworkMessageQueue.push_back(Message::Unpack(payload));
  } catch (const std::exception& error) {
    // Caught for each message, so that a bad one doesn't cost the others from the same packet.
    Log::Error("Dropped an unreadable message: {}", error.what());
  }
}

// The channel calls this from within its own methods, while `_lock` is held; taking the lock here
// would deadlock. Only packets that the client accepted are counted.
void MyClient::TransmitProc(ByteView packet) {
  if (_client.Send(packet)) _sendMsgs += packet.size();
}

}  // namespace ember
