#pragma once

#include "content/hud/hud.h"

namespace ember {

class DelayBeforeGameStart;
class MultiplayerGameController;
class VictoryDeathScreenMultiplayer;

// What a match shows over its field besides the controls: the clock, the countdown, the strip of
// opponents and the result pages.

Text& AddMatchClock(GameObject& canvas, MultiplayerGameController& match);
DelayBeforeGameStart& AddCountdown(SceneBuilder& scene);
void AddOpponentsStrip(GameObject& canvas);
VictoryDeathScreenMultiplayer& AddMatchResults(SceneBuilder& scene, const Hud& hud);
// The notice that the game server is lost, hidden until it is.
void AddLostConnectionNotice(SceneBuilder& scene, const Hud& hud);

}  // namespace ember
