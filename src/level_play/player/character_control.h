#pragma once

#include "level_play/damage/base_character.h"
#include "level_play/player/intents.h"
#include "level_play/player/inventory.h"

namespace ember {

class CharacterCardContent;
class CharacterMovementControl;
class MountInfo;
class PlayerHealth;

// A player's character: a rider on a mount.
class CharacterControl final : public BaseCharacter, public IInventoryInfo {
 public:
  SimpleInventory& Inventory() const override { return *_inv; }

  void Intent(IntentPtr intent) { _bonusManager->Intent(std::move(intent)); }
  void AddBonus(TempBonus& bonus) { _bonusManager->AddBonus(bonus); }
  void RemoveBonus(TempBonus& bonus) { _bonusManager->RemoveBonus(bonus); }
  void AddIntentFilter(IIntentFilter& filter) { _bonusManager->AddIntentFilter(filter); }
  void RemoveIntentFilter(IIntentFilter& filter) { _bonusManager->RemoveIntentFilter(filter); }

  void Kill();
  // Brings it back with one heart and a red shield.
  void Resurrect();
  void SetVisible(bool visible);

  Template resurrectShield;
  Ref<GameObject> effectHolder;

  // Found when it is created.
  Ref<CharacterMovementControl> CharMovement;
  Ref<PlayerHealth> health;

 private:
  void OnCreate() override;
  void Start() override;

  void Equip(const MountInfo& mount, int extraHearts, Ref<CharacterCardContent> rider);
  void GiveShield();

  Ref<SimpleInventory> _inv;
  Ref<BonusManager> _bonusManager;
};

// The hearts that the local player's rider comes with, known before it is there.
int LocalStartingHearts();

}  // namespace ember
