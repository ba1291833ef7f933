/*
 * Lets tests talk to the master server and to a game server through the real network code.
 * `AskMaster` blocks for one sealed request, and `FindRoom` uses it to get the room that a
 * `ScriptedPlayer` then joins. From there messages pass through the reliable channel to the client
 * and back, and what arrives is unpacked and kept. One mutex guards the channel and the kept
 * messages.
 */
#include "network/scripted_player.h"

#include "platform/net/http.h"
#include "platform/net/net_clock.h"
#include "platform/net/seal.h"

namespace ember {

MasterMessage AskMaster(const OnlineSettings& settings, const MasterMessage& request) {
  const Encryption key(settings.envelopeKey);
  Http http;
  const HttpCall call = http.Put(settings.masterUrl, request.Pack(key));
  // The call is read only after this wait, when its outcome is known.
  http.Flush(30);
  if (call.Failed()) throw std::runtime_error(call.Error());
  return MasterMessage::UnpackFromString(call.Body(), key);
}

MMContainer::Room FindRoom(const OnlineSettings& settings, const std::string& guid, int gameType) {
  return AskMaster(settings, {MMType::FindGame, MMContainer::FindGame{guid, 0, gameType}})
      .MM.As<MMContainer::Room>();
}

// The two callbacks tie channel and client together. `_client` is declared last, so it is
// destroyed first, while the channel, list and mutex that its callbacks use still exist.
ScriptedPlayer::ScriptedPlayer(const OnlineSettings& settings, const MMContainer::Room& room,
                               MsgPlayerInfo card)
    : _channel([this](ByteView packet) { _client.Send(packet); }),
      _client({[this, card](ClientState state) {
                 if (state == ClientState::Connected) Send({MessageType::PlayerInfo, card});
               },
               std::bind_front(&ScriptedPlayer::OnPayload, this)}) {
  // A copy with its own random client id, so several players can join from the same settings.
  netcode::TokenOrder order = settings.token;
  order.addresses = room.Addresses();
  order.sequence = netcode::RandomNumber();
  order.clientId = netcode::RandomNumber();
  _client.Connect(netcode::MakeConnectToken(order));
}

void ScriptedPlayer::Send(const Message& message) {
  const std::scoped_lock lock(_mutex);
  if (!_channel.Send(message.Pack(), NetNow())) throw std::runtime_error("the channel is full");
}

void ScriptedPlayer::Update() {
  const std::scoped_lock lock(_mutex);
  _channel.Update(NetNow());
}

int ScriptedPlayer::Id() const {
  // Takes no lock itself: `Heard` does, and one thread can't lock this mutex twice.
  const auto told = Heard<MsgIntWrapper>(MessageType::ID);
  return told.empty() ? 0 : told[0].Number;
}

std::vector<Message> ScriptedPlayer::Heard() const {
  const std::scoped_lock lock(_mutex);
  return _heard;
}

void ScriptedPlayer::OnPayload(ByteView payload) {
  const std::scoped_lock lock(_mutex);
  for (const Bytes& bytes : _channel.Receive(payload, NetNow())) {
    _heard.push_back(Message::Unpack(bytes));
  }
}

}  // namespace ember
