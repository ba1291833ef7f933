#pragma once

#include <optional>

#include "game_state/grid/grid.h"
#include "platform/core/core.h"

namespace ember {

// What the field needs to know of one player of a match.
struct MatchCard {
  int ID = 0;
  int CurrentMountID = 0;
  int CurrentCharacterID = 0;
};

// The field's view of the match around it. Single play needs none.
class MatchLink : public System {
 public:
  virtual int LocalId() const = 0;
  virtual bool WithBots() const = 0;
  virtual std::optional<MatchCard> Card(int id) const = 0;
  virtual float RoundTripSeconds() const = 0;

  virtual Ref<GameObject> LocalCharacter() const = 0;
  virtual void SetLocalCharacter(GameObject& character) = 0;
  virtual void AddBot(GameObject& bot) = 0;
  // The local player has killed somebody.
  virtual void AddKill() = 0;

  // Without a connection these go nowhere. The first two speak of the local player.
  virtual void SendUpdate(const Vec3& position, float speed, ViewDirection direction) = 0;
  virtual void SendThrowBomb(const Vec3& position) = 0;
  virtual void SendDamage(int sourceId, int victimId) = 0;
  virtual void SendDeath(int killerId, int deadId) = 0;
  virtual void SendPickBonus(int playerId, NavigationCell cell) = 0;
  virtual void SendBonusSpawn(NavigationCell cell, int row) = 0;
};

// Alone, in a match that runs wholly on this device, or in one through the game server.
enum class PlayMode { Single, WithBots, WithPlayers };

PlayMode CurrentPlayMode();

// The character that this device steers; empty until it has spawned.
Ref<GameObject> LocalCharacter();

}  // namespace ember
