#include "load_test/dummy_client.h"

#include "game_state/ext_utils.h"
#include "load_test/server_crush_testing.h"
#include "platform/net/connect_token.h"
#include "platform/net/http.h"
#include "platform/net/net_clock.h"

namespace ember {
namespace {

// Shared by all dummies and the harness. A dummy may hold its own lock while it takes this one,
// never the other way round.
std::mutex trafficLock;
PerBoot<int> IncomingMsgs{0};
PerBoot<int> SendMsgs{0};

constexpr float kCardDelay = 0.5f;
constexpr int kExpirySeconds = 10000;
constexpr int kServerTimeout = 15;

void Count(PerBoot<int>& counter, size_t bytes) {
  const std::scoped_lock lock(trafficLock);
  *counter += static_cast<int>(bytes);
}

}  // namespace

DummyClient::~DummyClient() = default;

DummyClient::Traffic DummyClient::TakeTraffic() {
  const std::scoped_lock lock(trafficLock);
  const Traffic taken{*IncomingMsgs, *SendMsgs};
  IncomingMsgs = 0;
  SendMsgs = 0;
  return taken;
}

void DummyClient::Start() { StartRoutine(FindRoom(MyGuid)); }

void DummyClient::Update() {
  State = DClient.State();
  if (State == ClientState::Connected) _everConnected = true;
  if (_time >= _sendInterval) {
    _time = 0;
    SendOneMsg(_msg);
  } else {
    _time += Time::Delta();
  }
  if (State == ClientState::Connected && !_sendMyInfo) {
    _sendMyInfo = true;
    StartRoutine(SendPlInfo());
  }
}

void DummyClient::FixedUpdate() {
  const std::scoped_lock lock(_lock);
  _reliable.Update(NetNow());
}

void DummyClient::OnDestroy() {
  ServerCrushTesting::FreeIDs->insert(MyID);
  DClient.Disconnect();
}

Routine DummyClient::FindRoom(std::string guid) {
  // Named first: g++ 12 destroys a temporary argument of an awaited routine twice.
  const MMContainer::PlayerProfile profile{.Guid = MyGuid,
                                           .Name = fmt::format("dummyName_{}", MyID),
                                           .Lvl = 1,
                                           .CurrentMountID = 1,
                                           .CurrentCharacterID = 1,
                                           .Coins = 0,
                                           .Gems = 0};
  co_await AddOrUpdateProfile(profile);
  const Encryption key(_settings.online.envelopeKey);
  const MasterMessage request{MMType::FindGame,
                              MMContainer::FindGame{.Guid = guid, .MountID = 0, .GameType = 0}};
  const HttpCall call = Use<Http>().Put(_settings.online.masterUrl, request.Pack(key));
  co_await call.Finished();
  if (call.Failed()) {
    Log::Error("{}", call.Error());
    co_return;
  }
  const std::string reply(call.Body().begin(), call.Body().end());
  Log::Debug("Response: {}", reply);
  if (reply.empty()) co_return;
  try {
    const auto room = MasterMessage::UnpackFromString(reply, key).MM.As<MMContainer::Room>();
    const NetAddress first = room.Addresses().front();
    ServerIP = first.Ip();
    ServerPort = first.port;
  } catch (const std::exception& error) {
    Log::Error("Dummy {} got no room it can use: {}", MyID, error.what());
    co_return;
  }
  Log::Debug("{} got room. Connecting.", MyID);
  Connect();
}

Routine DummyClient::AddOrUpdateProfile(MMContainer::PlayerProfile profile) {
  const MasterMessage upload{MMType::AddOrUpdatePlayerProfile, profile};
  const HttpCall call = Use<Http>().Put(_settings.online.masterUrl,
                                        upload.Pack(Encryption(_settings.online.envelopeKey)));
  co_await call.Finished();
}

void DummyClient::Connect() {
  if (DClient.State() == ClientState::Connected) return;
  Init();
  DClient.Connect(_connectionToken);
}

void DummyClient::Init() {
  netcode::TokenOrder order = _settings.online.token;
  order.clientId = ExtUtils::ULongRandom(*Rnd);
  order.sequence = 0;
  order.expirySeconds = kExpirySeconds;
  order.timeoutSeconds = kServerTimeout;
  order.userData = Bytes(1, '\0');
  const std::string& secondIp = _settings.secondIp.empty() ? ServerIP : _settings.secondIp;
  order.addresses.clear();
  for (const std::string& ip : {ServerIP, secondIp}) {
    if (const auto address = NetAddress::Parse(ip, ServerPort)) order.addresses.push_back(*address);
  }
  _connectionToken = netcode::MakeConnectToken(order);
}

void DummyClient::SendOneMsg(const Message& msg) {
  if (DClient.State() != ClientState::Connected) return;
  const Bytes packed = msg.Pack();
  const std::scoped_lock lock(_lock);
  if (!_canSendMsg) return;
  if (_reliable.Send(packed, NetNow())) ++_sentUpdates;
}

Routine DummyClient::SendPlInfo() {
  co_await Seconds{kCardDelay};
  if (DClient.State() != ClientState::Connected) {
    Log::Debug("WTF??? False");
    co_return;
  }
  _myPlInfo.PlGuid = MyGuid;
  _myPlInfo.Name += MyGuid;
  const Bytes card = Message{MessageType::PlayerInfo, _myPlInfo}.Pack();
  const std::scoped_lock lock(_lock);
  _sentCard = _reliable.Send(card, NetNow());
  _canSendMsg = true;
  Log::Debug("{} send info!", MyID);
}

void DummyClient::OnPayload(ByteView payload) {
  const std::scoped_lock lock(_lock);
  for (const Bytes& whole : _reliable.Receive(payload, NetNow())) DClient_OnMessageReceived(whole);
}

void DummyClient::DClient_OnMessageReceived(ByteView payload) {
  Count(IncomingMsgs, payload.size());
  try {
    const Message message = Message::Unpack(payload);
    Log::Debug("Got msg: {}", NameOf(message.MsgType));
    if (message.MsgType == MessageType::StartGame) _canSendMsg = true;
  } catch (const std::exception& error) {
    Log::Debug("Dummy {} dropped an unreadable message: {}", MyID, error.what());
  }
}

void DummyClient::TransmitProc(ByteView packet) {
  if (DClient.State() == ClientState::Connected && DClient.Send(packet)) {
    Count(SendMsgs, packet.size());
  }
}

}  // namespace ember
