#pragma once

#include <mutex>

#include "online/online_settings.h"
#include "online/wire/envelopes.h"
#include "online/wire/game_messages.h"
#include "online/wire/master_records.h"
#include "platform/net/netcode_client.h"
#include "platform/net/reliable_channel.h"

namespace ember {

// Sends one request and waits for it, with no engine. Throws if it fails.
MasterMessage AskMaster(const OnlineSettings& settings, const MasterMessage& request);
MMContainer::Room FindRoom(const OnlineSettings& settings, const std::string& guid,
                           int gameType = 0);

// A client of the game server without a game: it says what a test tells it to, and keeps all that
// it hears. It needs no engine, so any number can play beside a real game.
class ScriptedPlayer {
 public:
  // Connects, and sends the card once connected.
  ScriptedPlayer(const OnlineSettings& settings, const MMContainer::Room& room, MsgPlayerInfo card);

  void Send(const Message& message);
  // Repeats what was lost; call it while waiting.
  void Update();
  void Disconnect() { _client.Disconnect(); }

  ClientState State() const { return _client.State(); }
  // 0 until the server has told it.
  int Id() const;
  std::vector<Message> Heard() const;

  template <class T>
  std::vector<T> Heard(MessageType type) const {
    std::vector<T> payloads;
    for (const Message& message : Heard()) {
      if (message.MsgType == type) payloads.push_back(message.Msg.As<T>());
    }
    return payloads;
  }

  size_t Count(MessageType type) const {
    return static_cast<size_t>(std::ranges::count(Heard(), type, &Message::MsgType));
  }

 private:
  void OnPayload(ByteView payload);

  mutable std::mutex _mutex;
  ReliableChannel _channel;
  std::vector<Message> _heard;
  NetcodeClient _client;
};

}  // namespace ember
