#pragma once

#include <map>

#include "online/wire/game_messages.h"
#include "platform/core/core.h"

namespace ember {

// The match manager: starts a match online or against bots, keeps the players' cards, and hands
// each message of the game server to whatever it concerns. Lives on the persistent online object.
class PrepareNetGame final : public Component {
 public:
  // The phase of a match search. Only the first two are used.
  enum class NetGameState { WaitingPlayers, Started, Finished, Restarting };

  // The first one made; later ones leave it be.
  static inline Ref<PrepareNetGame> Instance;

  // After the mount is chosen, or when a friends' room is ready.
  void RunMultiplayerGame();
  // A match against three bots, at once.
  void StartGameWithBots();
  // On every way out of a match or a search. Safe without an instance.
  static void ResetMultiplayerStuff();

  // The card of that player of the current match, if there is one.
  const MsgPlayerInfo* GetPlayerInfo(int spawnID) const;

  std::map<int, MsgPlayerInfo> PlInfo;
  NetGameState NGameState = NetGameState::WaitingPlayers;
};

}  // namespace ember
