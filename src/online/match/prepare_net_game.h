#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game_state/grid/grid.h"
#include "online/client/my_client.h"
#include "online/wire/game_messages.h"
#include "platform/core/core.h"

namespace ember {

// The match manager: starts a match online or against bots, keeps the players' cards, and hands
// each message of the game server to whatever it concerns. Lives on the persistent online object.
class PrepareNetGame final : public Component {
 public:
  // The phase of a match search. Only the first two are used.
  enum class NetGameState { WaitingPlayers, Started, Finished, Restarting };

  // Where messages come from and go to: the game-server client, or a test's own queues.
  struct Wire {
    std::function<std::optional<Message>()> take = MyClient::TakeMessage;
    std::function<std::optional<ClientState>()> takeState = MyClient::TakeState;
    std::function<void(const Message&)> send = MyClient::Send;
  };

  // Messages are handled while the frame's count is at most this, so 51 a frame.
  static constexpr int kMaxMsgsPerFrame = 50;

  // The first one made; later ones leave it be.
  static inline Ref<PrepareNetGame> Instance;
  // A new player's card has arrived.
  static inline PerBoot<Signal<const MsgPlayerInfo&>> OnPlayerConnected;
  // A player has left; raised before the card and the character go.
  static inline PerBoot<Signal<const MsgPlayerInfo&>> OnPlayerDisconnected;

  // After the mount is chosen, or when a friends' room is ready.
  void RunMultiplayerGame();
  // A match against three bots, at once, on the map set up or else on one that is held.
  void StartGameWithBots();
  // On every way out of a match or a search. Safe without an instance.
  static void ResetMultiplayerStuff();
  // Ends the search, disconnects from the game server, then resets: every way out of a match.
  static void LeaveMatch();

  // The card of that player of the current match, if there is one.
  const MsgPlayerInfo* GetPlayerInfo(int spawnID) const;
  // A new card of the local player, kept as the last one made.
  MsgPlayerInfo GetMyPlayerInfo();
  // Once a search, when the connection is up.
  void SendMyPlayerInfo();
  // Without an instance, or a connection, it goes nowhere.
  static void Send(MessageType type, const Payload& payload);
  // The local player's fire has opened a bonus block.
  static void SendBonusSpawn(NavigationCell cell, int bonusType);

  void ProcessMessages(const Message& msg);
  void ProcessBonusSpawn(const MsgBonusSpawn& msg);
  void ProcessStates();

  std::map<int, MsgPlayerInfo> PlInfo;
  NetGameState NGameState = NetGameState::WaitingPlayers;
  Wire wire;

 private:
  void OnCreate() override;
  void Update() override;

  void TakeMessages();
  void TakeCard(MsgPlayerInfo card);
  void StartGame();
  void PlayerLeft(int id);
  void ProcessIamWinner();

  bool _send = false;
  bool _clockRanOut = false;  // The server's clock reached 0 before the match scene began.
  bool _connectionLost =
      false;  // The game server fell silent in a match, perhaps before its scene.
  std::optional<MsgPlayerInfo> _myPlInfo;
  int _msgCounter = 0;
};

}  // namespace ember
