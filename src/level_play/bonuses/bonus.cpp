/*
 * Handles pickups from touch to effect. Offline, a touch leads straight to OnPickUp; online it
 * only sends a request and hides the bonus, and the effect waits for PickUpCb. Subclasses extend
 * OnPickUp, and instant bonuses add just a Grant on the inventory.
 */
#include "level_play/bonuses/bonus.h"

#include "game_state/ext_utils.h"
#include "level_play/field/effects.h"
#include "level_play/field/rewards.h"
#include "level_play/player/inventory.h"
#include "level_play/player/player_net_control.h"
#include "platform/physics/collider.h"

namespace ember {

void BaseBonus::OnTriggerEnter(Collider& other) {
  const Ref<BonusManager> player = other.Get<BonusManager>();
  // Online, pickedUp is still false at this point, since only OnPickUp and PickUpCb set it.
  if (pickedUp || !player) return;
  if (CurrentPlayMode() != PlayMode::WithPlayers) return OnPickUp(*player);
  other.Get<PlayerNetControl>()->SendPickUpBonus(ExtUtils::PosToNavigationGrid(Position()));
  SetVisible(false);
}

void BaseBonus::OnPickUp(BonusManager& /*player*/) {
  PickedUp.Raise();
  pickedUp = true;
}

void BaseBonus::PickUpCb(GameObject& player) {
  OnPickUp(*player.Get<BonusManager>());
  pickedUp = true;
}

void BaseBonus::SetVisible(bool visible) { SetObjectVisible(Object(), visible); }

// Hidden as well, or it would be drawn on its way there.
void BaseBonus::Park() {
  SetVisible(false);
  SetPosition(Consts::FarFarAway);
}

void PickUpBonusEffect::OnPickUp(BonusManager& player) {
  BaseBonus::OnPickUp(player);
  Destroy(player.effectHolder->AddChild(effect), animationTime);
  if (const Ref<SimpleInventory> inventory = player.Get<SimpleInventory>()) {
    Grant(*inventory);
    Park();
  }
}

void BombCountBonus::Grant(SimpleInventory& inventory) const {
  // Both counts rise together: with 1 of 2 bombs in hand, a bonus of 1 makes it 2 of 3, and the
  // bomb still out brings it to 3 of 3.
  inventory.CurrentBombs += AdditionalBombsCount;
  inventory.TotalBombs += AdditionalBombsCount;
}

void BombPowerBonus::Grant(SimpleInventory& inventory) const {
  inventory.TotalBombSize += ExplosionSize;
}

void SpeedBonus::Grant(SimpleInventory& inventory) const {
  inventory.CurrentMountSpeed += SpeedBonusValue;
}

void PurseBonus::OnPickUp(BonusManager& player) {
  BaseBonus::OnPickUp(player);
  LevelReward::Pick(Coins());
  if (effect) player.effectHolder->AddChild(effect);
  Object().SetActive(false);
  Log::Debug("Coinsack was picked up");
  Park();
}

}  // namespace ember
