/*
 * Lets the field's code read the match and report its events through MatchLink, without naming the
 * manager, the controller or the client behind it.
 */
#pragma once

#include "level_play/match_link.h"

namespace ember {

// The field's view of the match: the manager's cards and the game-server client.
class NetMatchLink final : public MatchLink {
 public:
  int LocalId() const override;
  bool WithBots() const override;
  // Empty when the manager is absent or has no card for this id.
  std::optional<MatchCard> Card(int id) const override;
  float RoundTripSeconds() const override;

  Ref<GameObject> LocalCharacter() const override;
  void SetLocalCharacter(GameObject& character) override;
  void AddBot(GameObject& bot) override;
  void AddKill() override;

  void SendUpdate(const Vec3& position, float speed, ViewDirection direction) override;
  void SendThrowBomb(const Vec3& position) override;
  void SendDamage(int sourceId, int victimId) override;
  void SendDeath(int killerId, int deadId) override;
  void SendPickBonus(int playerId, NavigationCell cell) override;
  // The row goes out as the message's bonus type.
  void SendBonusSpawn(NavigationCell cell, int row) override;
};

}  // namespace ember
