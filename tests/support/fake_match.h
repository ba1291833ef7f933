/*
 * Stands in for the link to a match: the game's questions are answered from public fields that a
 * test fills in, and what it sends is appended to lists that the test reads. Nothing sent comes
 * back as an event or alters the answers, so a test has to bring about any reply itself.
 */
#pragma once

#include <map>
#include <vector>

#include "level_play/match_link.h"

namespace ember {

// A match without a server, which only notes what the field sends.
class FakeMatch final : public MatchLink {
 public:
  struct Update {
    Vec3 position;
    float speed;
    ViewDirection direction;
  };

  int LocalId() const override { return localId; }
  bool WithBots() const override { return withBots; }
  // An id without a card gives nothing, not an error, so a test can leave a player unknown.
  std::optional<MatchCard> Card(int id) const override {
    return cards.contains(id) ? std::optional(cards.at(id)) : std::nullopt;
  }
  float RoundTripSeconds() const override { return roundTrip; }

  Ref<GameObject> LocalCharacter() const override { return localCharacter; }
  void SetLocalCharacter(GameObject& character) override { localCharacter = character; }
  void AddBot(GameObject& bot) override { bots.emplace_back(bot); }
  // Only counted, unlike the deaths, which keep who killed whom.
  void AddKill() override { ++kills; }

  void SendUpdate(const Vec3& position, float speed, ViewDirection direction) override {
    updates.push_back({position, speed, direction});
  }
  void SendThrowBomb(const Vec3& position) override { bombs.push_back(position); }
  void SendDamage(int sourceId, int victimId) override { hits.emplace_back(sourceId, victimId); }
  void SendDeath(int killerId, int deadId) override { deaths.emplace_back(killerId, deadId); }
  void SendPickBonus(int playerId, NavigationCell cell) override {
    picks.emplace_back(playerId, cell);
  }
  void SendBonusSpawn(NavigationCell cell, int row) override {
    bonusSpawns.emplace_back(cell, row);
  }

  // The answers, which a test may change at any time: they are looked up anew at each call.
  int localId = 1;
  bool withBots = false;
  float roundTrip = 0;
  std::map<int, MatchCard> cards;

  // Empty until the game calls `SetLocalCharacter`.
  Ref<GameObject> localCharacter;
  std::vector<Ref<GameObject>> bots;
  int kills = 0;

  // One entry per call, in the order of sending; the pairs keep the order of the arguments, such
  // as source before victim.
  std::vector<Update> updates;
  std::vector<Vec3> bombs;
  std::vector<std::pair<int, int>> hits;
  std::vector<std::pair<int, int>> deaths;
  std::vector<std::pair<int, NavigationCell>> picks;
  std::vector<std::pair<NavigationCell, int>> bonusSpawns;
};

}  // namespace ember
