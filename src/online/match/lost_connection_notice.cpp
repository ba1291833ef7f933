/*
 * Latches the loss of the server once, then keeps the notice in step with the offline screen: the
 * page shows while that screen is away and hides under it. Show does the one-time work and calls
 * Update itself, so the page needn't wait for the next frame.
 */
#include "online/match/lost_connection_notice.h"

#include "online/match/multiplayer_game_controller.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "online/matchmaking/connection_checker.h"
#include "screens/hud/pause_menu.h"

namespace ember {
namespace {

bool ResultShown() {
  const Ref<MultiplayerGameController> match = MultiplayerGameController::Instance;
  return match && match->VDScreenMultiplayer && match->VDScreenMultiplayer->Shown();
}

// A device without any network has its own screen that says so, over every scene.
bool OfflineScreenShown() {
  const Ref<ConnectionChecker> checker = ConnectionChecker::Instance;
  return checker && checker->NoConnectionScreen && checker->NoConnectionScreen->ActiveSelf();
}

}  // namespace

void LostConnectionNotice::Show() {
  if (_lost || ResultShown()) return;
  _lost = true;
  if (still) still->SetActive(true);
  if (pauseMenu) pauseMenu->notpauseButton();
  if (pauseNote) pauseNote->SetKey(pauseNoteKey);
  Update();
}

void LostConnectionNotice::Update() {
  const bool shown = _lost && !OfflineScreenShown();
  // Acts only on a change, so the HUD's alpha is written once for each switch.
  if (!page || page->ActiveSelf() == shown) return;
  page->SetActive(shown);
  if (hud) hud->tint.a = shown ? 0 : 1;
}

}  // namespace ember
