#pragma once

#include <mutex>
#include <set>

#include "online/online_settings.h"
#include "online/wire/envelopes.h"
#include "online/wire/game_messages.h"
#include "online/wire/master_records.h"
#include "platform/core/core.h"
#include "platform/net/netcode_client.h"
#include "platform/net/reliable_channel.h"

namespace ember {

// Where the dummies find the servers, and what they agree with the game server.
struct LoadTestSettings {
  OnlineSettings online;
  // The game server's second address in each token; empty for the room's own first address.
  std::string secondIp;
};

// A scripted player that keeps one connection to the servers busy: it registers, asks for a quick
// match, connects with a token of its own, sends its card and then a movement update every 0.1 s.
// It shares nothing with the game's own client.
class DummyClient final : public Component {
 public:
  explicit DummyClient(LoadTestSettings settings) : _settings(std::move(settings)) {}
  ~DummyClient() override;

  // Bytes of messages that all dummies received and of packets that they sent since the last
  // `TakeTraffic`.
  struct Traffic {
    int received = 0;
    int sent = 0;
  };
  static Traffic TakeTraffic();

  // Shared by all dummies, for their client ids.
  static inline PerBoot<RandomGenerator> Rnd;

  ClientState State = ClientState::Disconnected;
  int MyID = 0;
  std::string MyGuid;
  std::string ServerIP;
  int ServerPort = 0;

  // Whether it got as far as a connection at some time.
  bool EverConnected() const { return _everConnected; }
  // For tests: what it has sent on the reliable channel so far.
  int SentUpdates() const { return _sentUpdates; }
  bool SentCard() const { return _sentCard; }

  // No caller in the harness: dummies end by being destroyed.
  void Disconnect() { DClient.Disconnect(); }

 private:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnQuit() override { DClient.Disconnect(); }

  Routine FindRoom(std::string guid);
  Routine AddOrUpdateProfile(MMContainer::PlayerProfile profile);
  void Connect();
  void Init();
  void SendOneMsg(const Message& msg);
  Routine SendPlInfo();

  // These run on the transport's worker as well as on the game thread, under `_lock`.
  void OnPayload(ByteView payload);
  void DClient_OnMessageReceived(ByteView payload);
  void TransmitProc(ByteView packet);

  const LoadTestSettings _settings;
  Bytes _connectionToken;

  std::mutex _lock;  // Guards the channel and `_canSendMsg`.
  ReliableChannel _reliable{[this](ByteView packet) { TransmitProc(packet); }};
  bool _canSendMsg = false;

  float _sendInterval = 0.1f;
  float _time = 0;
  const Message _msg{MessageType::Update,
                     MsgUpdate{.ID = 0, .X = 1, .Y = 2, .Z = 3, .V = 4, .D = 0}};
  bool _sendMyInfo = false;
  MsgPlayerInfo _myPlInfo{
      .ID = -1, .Name = "dummyName_", .Lvl = 15, .CurrentMountID = 1, .CurrentCharacterID = 1};
  bool _everConnected = false;
  bool _sentCard = false;
  int _sentUpdates = 0;

  // Last, so that its worker stops before anything that the worker uses goes.
  NetcodeClient DClient{{[](ClientState) {}, [this](ByteView payload) { OnPayload(payload); }}};
};

}  // namespace ember
