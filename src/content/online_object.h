#pragma once

#include "platform/core/world.h"

namespace ember {

// The object that carries online play through every scene: the game-server client, the match
// manager, the master-server client, the map download, the games service's listener and sign-in,
// and the screens that they show over any scene.
void AddOnlineObject(SceneBuilder& scene);

// The "waitingPlayers" scene: the search's waiting screen, with its way back.
void BuildWaitingPlayersScene(SceneBuilder& scene);

}  // namespace ember
