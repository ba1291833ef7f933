/*
 * Draws a mount's card from its content and passes clicks on as signals that carry the card.
 * Content must be set before Start, which draws from it. An upgrade switches to the next level's
 * content at once but redraws after a short delay, with _isUpgrading set in between.
 */
#include "screens/mounts/mount_card.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/ext_utils.h"

namespace ember {

void MountCard::SetContent(Ref<MountCardContent> content) {
  _content = content;
  UpdateView();
}

void MountCard::UpdateView() {
  ribbon->sprite = _content->ribbon;
  borders->sprite = _content->borders;
  avatarImage->sprite = _content->avatar;
  ShowStats(*_content->info);

  const Ref<MountCardContent> next = _content->upgrade;
  if (upgradeButton) upgradeButton->Object().SetActive(bool(next));
  if (!next) {
    ExtUtils::Disable(upgradeElem);
    ExtUtils::Enable(NoUpgrade);
    return;
  }
  ShowNextLevels(*next);
  if (buyButton) ShowPrice();
}

void MountCard::ShowBought() {
  buyButton->Object().SetActive(false);
  ExtUtils::Enable(boughtElem);
}

void MountCard::OnPlayClickCall() {
  Log::Debug("MountCard - OnPlayClickCall()");
  OnPlayClick.Raise(*this);
}

void MountCard::OnPlayWithFriendsCall() {
  Log::Debug("MountCard - OnPlayWithFriendsCall()");
  OnPlayWithFriendsClick.Raise(*this);
}

void MountCard::OnUpgradeClickCall() {
  constexpr float kEffectTime = 3;
  // During the delay _content is already the next level, so a second click would try to buy the
  // one after it while the old level is still on show.
  if (_isUpgrading) return;
  OnUpgradeClick.Raise(*this);
  const bool paid = _content->Upgrade();
  UpgradeTried.Raise(paid);
  if (!paid) return;
  // Reported before _content moves on, so the id is that of the level being left.
  FirebaseHelper::UpgradeMount(std::to_string(_content->info->mountId));
  _content = _content->upgrade;
  StartRoutine(RedrawAfterUpgrade());
  if (UgradeEff) Destroy(avatarImage->Object().AddChild(UgradeEff), kEffectTime);
}

// Hiding the card ends the routine that would have redrawn it.
void MountCard::OnEnable() {
  // Clearing the flag matters as much as the redraw: left set, it would block every later upgrade.
  if (std::exchange(_isUpgrading, false)) UpdateView();
}

void MountCard::ShowStats(const MountInfo& info) {
  nameLabel->SetValue(info.mountName);
  powerIndicator->SetNumber(info.bombPower);
  bombsIndicator->SetNumber(info.bombs);
  speedIndicator->SetNumber(info.speed);
  if (HealthCardUIComp) HealthCardUIComp->SetHealth(info.mountHealth);
}

void MountCard::ShowNextLevels(const MountCardContent& next) {
  if (upgradeAvatar) upgradeAvatar->sprite = next.mysteryAvatar;
  if (mystery2) mystery2->sprite = next.mysteryAvatar;
  // This picture is two levels ahead and stays as it was when there is no such level.
  if (mystery3 && next.upgrade) mystery3->sprite = next.upgrade->mysteryAvatar;
  if (upgradeCostLabel) upgradeCostLabel->SetNumber(_content->upgradeCost);
}

void MountCard::ShowPrice() {
  // A buyCost of 0 means a price in gems: with buyCostCrystals at 50 the label shows 50 and the
  // gem replaces the coin.
  const bool inGems = _content->buyCost == 0;
  if (buyCostLabel) buyCostLabel->SetNumber(inGems ? _content->buyCostCrystals : _content->buyCost);
  if (_content->info->Settings().Bought()) ShowBought();
  if (inGems) {
    ExtUtils::Enable(gemImg);
    ExtUtils::Disable(coinImg);
  }
}

Routine MountCard::RedrawAfterUpgrade() {
  constexpr Seconds kSuspense{0.7f};
  _isUpgrading = true;
  co_await kSuspense;
  UpdateView();
  _isUpgrading = false;
}

}  // namespace ember
