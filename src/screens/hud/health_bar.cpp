/*
 * Draws the local player's health as a row of icons and keeps the buy button just past its end.
 * Health arrives through the HeartsShown subscription made in OnCreate; each value first lengthens
 * the row if needed, then repaints all of it. Icons are not removed, so lost hearts stay as broken
 * ones.
 */
#include "screens/hud/health_bar.h"

#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "platform/animation/animator.h"
#include "screens/hud/hearts_shop.h"

namespace ember {

void HealthBarController::OnCreate() {
  if (!Instance) Instance = *this;
  PlayerHealth::HeartsShown->Subscribe(*this, [this](int health) { SetHealth(health); });
}

// The rider comes a moment after the field, and its hearts are there from the first frame, as
// still as the rest of the HUD: only those that come later pop in.
void HealthBarController::Start() {
  // Hearts that an event has already brought are kept; the starting count must not overwrite them.
  if (!HealthGos.empty()) return PlaceBuyButton();
  SetHealth(LocalStartingHearts());
  for (const Ref<HeartIconController>& heart : HealthGos) {
    if (const Ref<Animator> motion = heart->Get<Animator>()) motion->Stop();
  }
}

void HealthBarController::SetHealth(int health) {
  SetMaxHealth(health);
  const Ref<MountCardContent> mount = GameData::Mount();
  for (int i = 0; i < Count(); ++i) {
    HeartIconController& heart = *HealthGos[i];
    // With a mountHealth of 3 and a health of 5, icons 3 and 4 are bonus hearts; if health drops
    // to 4, icon 4 turns broken.
    heart.BonusHeart = mount && i >= mount->info->mountHealth;
    if (i < health) {
      heart.SetHealthy(heart.BonusHeart);
    } else {
      heart.SetBroken();
    }
  }
  PlaceBuyButton();
}

void HealthBarController::SetMaxHealth(int maxHealth) {
  while (Count() < maxHealth) {
    GameObject& icon = Object().AddChild(HeartIconPref);
    icon.Get<Rect>()->position = GetRelativeHeartPosition(Count());
    HealthGos.emplace_back(icon.Get<HeartIconController>())->SetBroken();
  }
}

Vec2 HealthBarController::GetRelativeHeartPosition(int n) const {
  return StartPoint->position + Vec2{Offset * static_cast<float>(n), 0};
}

void HealthBarController::PlaceBuyButton() {
  if (!BuyHeartObj) return;
  // Count() is one past the last index, so the button takes the place of the next heart.
  BuyHeartObj->position = GetRelativeHeartPosition(Count());
  BuyHeartObj->Object().SetActive(CurrentPlayMode() == PlayMode::Single &&
                                  !IngameHeartsShopController::IsSoldOut());
}

}  // namespace ember
