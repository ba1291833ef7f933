#pragma once

#include <array>
#include <vector>

#include "game_state/game_data.h"
#include "platform/audio/sound.h"
#include "platform/core/core.h"
#include "platform/ui/image.h"

namespace ember {

// The potions that the player carries. Potions 1 to 3 are shields for that many hits.
class BeltController final : public Component {
 public:
  static constexpr int kNoPotion = 0;
  static constexpr int kImmortalityPotion = 4;

  static inline Ref<BeltController> Instance;

  static bool HasFreeSlot();
  static bool IsEmpty();
  static void AddPotion(int id);

  void UpdateView();
  // Slots count from 1.
  void OnSelectSlot(int slotID);
  // No potion opens the shop. False, and nothing happens, if there is nobody to drink it.
  bool UsePotion(int id);

  Template ShieldBonusPref;
  Template ImmortalityBonusPremiumPref;
  std::vector<Sprite> PotionSprites;  // By potion.
  std::array<Ref<Image>, GameData::kBeltSlots> PotionsImgs;
  Ref<GameObject> BeltGo;
  Sound UsePotionClip;
  Sound ClickInterface;

 private:
  void OnCreate() override;
  void Start() override { UpdateView(); }
  int PotionIn(int slot) const;
};

// The button that stands in for an empty belt. It waves at a player who keeps dying.
class EmptyBottleAnimControl final : public Component {
 public:
  static constexpr int TRIALS_THRESHOLD = 3;

  void GameData_OnBeltPotionChange(int beltSlotID, int potion);

  std::string clip;  // Of the `Animator` on its object.

 private:
  void Start() override;
  void Update() override;
  void CheckBelt();
};

}  // namespace ember
