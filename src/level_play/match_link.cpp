/*
 * Tells which kind of play is running and which character is local, asking MatchLink only in
 * multiplayer.
 */
#include "level_play/match_link.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"

namespace ember {

PlayMode CurrentPlayMode() {
  if (!GameData::Multiplayer()) return PlayMode::Single;
  return Use<MatchLink>().WithBots() ? PlayMode::WithBots : PlayMode::WithPlayers;
}

Ref<GameObject> LocalCharacter() {
  if (!GameData::Multiplayer()) return FindWithTag(Tags::CHARACTER);
  // Without a match the result is an empty reference.
  const MatchLink* match = TryUse<MatchLink>();
  return match ? match->LocalCharacter() : nullptr;
}

}  // namespace ember
