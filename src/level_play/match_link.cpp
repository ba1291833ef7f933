#include "level_play/match_link.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"

namespace ember {

PlayMode CurrentPlayMode() {
  if (!GameData::Multiplayer()) return PlayMode::Single;
  return Use<MatchLink>().WithBots() ? PlayMode::WithBots : PlayMode::WithPlayers;
}

Ref<GameObject> LocalCharacter() {
  return GameData::Multiplayer() ? Use<MatchLink>().LocalCharacter() : FindWithTag(Tags::CHARACTER);
}

}  // namespace ember
