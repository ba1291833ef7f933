#include "screens/hud/health_bar.h"

#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "level_play/match_link.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "screens/hud/hearts_shop.h"

namespace ember {

void HealthBarController::OnCreate() {
  if (!Instance) Instance = *this;
  PlayerHealth::HeartsShown->Subscribe(*this, [this](int health) { SetHealth(health); });
}

// The rider comes a moment after the field; its hearts are there from the first frame.
void HealthBarController::Start() {
  if (HealthGos.empty()) return SetHealth(LocalStartingHearts());
  PlaceBuyButton();
}

void HealthBarController::SetHealth(int health) {
  SetMaxHealth(health);
  const Ref<MountCardContent> mount = GameData::Mount();
  for (int i = 0; i < Count(); ++i) {
    HeartIconController& heart = *HealthGos[i];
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
  BuyHeartObj->position = GetRelativeHeartPosition(Count());
  BuyHeartObj->Object().SetActive(CurrentPlayMode() == PlayMode::Single &&
                                  !IngameHeartsShopController::IsSoldOut());
}

}  // namespace ember
