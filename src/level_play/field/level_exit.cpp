/*
 * Ends the level once a visitor with a CharacterControl stands close to the exit's centre. Update
 * checks the distance and starts WinProc, which plays the teleport, hides the character and, after
 * a delay, sets `_showWin`; Update then shows the victory page while the first visitor is still
 * within reach.
 */
#include "level_play/field/level_exit.h"

#include "game_state/game_data.h"
#include "game_state/routines/ex_coroutines.h"
#include "game_state/tags.h"
#include "level_play/field/effects.h"
#include "level_play/player/character_control.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"
#include "level_play/player/player_spawn.h"

namespace ember {
namespace {

constexpr float kReach = 0.25f * Consts::Step;
constexpr float kVictoryDelay = 1;

}  // namespace

bool LevelExit::Filter(Collider& other) { return static_cast<bool>(other.Get<CharacterControl>()); }

void LevelExit::Update() {
  VisitorDetector::Update();
  if (_visitors.empty() || Distance2D(Position(), _visitors.front()->Position()) >= kReach) return;
  if (!_teleported) ExCoroutines::Start("win", WinProc(this));
  if (!_showWin) return;
  const Ref<GameObject> panels = FindWithTag(Tags::PANELS);
  if (const Ref<IVictoryPage> page = panels ? panels->Get<IVictoryPage>() : nullptr) {
    page->ShowVictory();
  }
}

Routine LevelExit::WinProc(Ref<LevelExit> exit) {
  // Update reads this flag to avoid starting the routine again on later frames.
  exit->_teleported = true;
  const Ref<CharacterControl> player = exit->_visitors.front()->Get<CharacterControl>();
  player->CharMovement->Freeze = true;
  player->health->Immortal = true;

  const Template effect = FindWithTag(Tags::PLAYER_SPAWN)->Get<InstantiatePlayers>()->TeleportEff;
  co_await PlayTeleport(effect, exit->Position());
  // The character or the exit may be destroyed during a wait, so each is tested again before use.
  if (!player) co_return;
  player->SetVisible(false);

  co_await Seconds{kVictoryDelay};
  if (!exit) co_return;
  exit->_showWin = true;
  GameData::ResetTrialsCount();
  GameData::SetGlobalTrials(0);
}

}  // namespace ember
