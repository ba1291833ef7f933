#pragma once

#include "level_play/match_link.h"

namespace ember {

// A player spawn point: it brings in the character of the player with its number, or a bot.
class InstantiatePlayers final : public Component {
 public:
  static constexpr float kCharacterScale = 0.65f;

  int SpawnID = 0;  // From 1, in the reading order of the map.
  Template BotPref;
  Template SpawnEff;
  Template TeleportEff;  // For the exit.

 private:
  void Start() override;

  Routine Spawn(Template source, std::optional<MatchCard> card);
  bool SpawnsBot() const;
  void Seat(GameObject& character, const MatchCard& card) const;
};

}  // namespace ember
