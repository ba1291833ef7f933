/*
 * Builds a match from the field, the HUD and an object that holds the rules, then ties them
 * together. The clock needs the match controller, so the rules are made before it; the countdown
 * and the results are stored in that controller afterwards. Times and amounts come from the
 * "match" tuning.
 */
#include "content/scenes/match_scene.h"

#include "content/hud/match_hud.h"
#include "content/hud/pages.h"
#include "content/scenes/field.h"
#include "content/templates/bombs.h"
#include "content/tuning.h"
#include "online/match/data_visualizer.h"
#include "online/match/delay_before_game_start.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/start_place_check.h"
#include "online/match/time_to_death.h"
#include "online/match/victory_death_screen_multiplayer.h"

namespace ember {
namespace {

// One step above the results, so that the debug values stay readable over them.
constexpr int kAboveTheResults = HudOrder::kResult + 1;

void AddRules(GameObject& object, const Tuning& tuning) {
  auto& match = object.Add<MultiplayerGameController>();
  match.GameTime = tuning.Float("gameTime");
  match.DelayBeforeDeath = tuning.Float("delayBeforeDeath");
  auto& rain = object.Add<TimeToDeath>();
  rain.ApocalypseBombPref = RainBombTemplate();
  rain.SpawnInterval = tuning.Float("rainInterval");
  rain.MinBombsSpawn = tuning.Int("rainLeast");
  rain.MaxBombsSpawn = tuning.Int("rainMost");
}

}  // namespace

void BuildMatchScene(SceneBuilder& scene) {
  const Tuning tuning("match");
  AddField(scene, tuning.Float("cellsHigh"));
  const Hud hud = AddHud(scene);
  GameObject& rules = scene.Add("match");
  AddRules(rules, tuning);
  rules.Add<StartPlaceCheck>();
  // The result of Get is used unchecked, which relies on AddRules having added the controller to
  // this object.
  MultiplayerGameController& match = *rules.Get<MultiplayerGameController>();
  AddMatchClock(hud.canvas, match);
  AddOpponentsStrip(hud.canvas);
  match.WaitStartGame = AddCountdown(scene);
  match.WaitStartGame->Delay = tuning.Int("countdown");
  match.VDScreenMultiplayer = AddMatchResults(scene, hud);
  AddLostConnectionNotice(scene, hud);
  // The canvas and its component are added in either case; a tuning value other than zero only
  // switches the display on.
  AddCanvas(scene, "debug values", kAboveTheResults).Add<DataVisualizer>().Show =
      tuning.Int("showDebugValues") != 0;
}

}  // namespace ember
