/*
 * Shows the potions held in `GameData` and uses the one that is tapped. The slots live there and
 * not in the component, so potions can be added without a belt in the scene. A tap pours a bonus
 * onto the player, clears the slot and redraws both belt and shop, while an empty slot opens the
 * shop. A separate hint shows while the belt is empty.
 */
#include "screens/hud/belt.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/catalogue/levels.h"
#include "level_play/bonuses/shield.h"
#include "level_play/player/character_control.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "screens/hud/counter_panel.h"
#include "screens/hud/potions_shop.h"

namespace ember {
namespace {

constexpr std::array<int, GameData::kBeltSlots> kSlots{1, 2, 3};

bool IsFree(int slot) { return GameData::BeltSlot(slot) == BeltController::kNoPotion; }

// Lays a bonus unseen under the player, who picks it up like any other.
BaseBonus& Pour(const Template& source, const CharacterControl& player) {
  BaseBonus& bonus = *Instantiate(source, player.Position()).Get<BaseBonus>();
  bonus.SetVisible(false);
  return bonus;
}

}  // namespace

bool BeltController::HasFreeSlot() { return std::ranges::any_of(kSlots, IsFree); }

bool BeltController::IsEmpty() { return std::ranges::all_of(kSlots, IsFree); }

void BeltController::AddPotion(int id) {
  const auto slot = std::ranges::find_if(kSlots, IsFree);
  // With a full belt the potion is dropped, and the caller is not told.
  if (slot == kSlots.end()) return Log::Debug("No free slot in belt");
  GameData::SetBeltSlot(*slot, id);
  Log::Debug("Potion {} added!", id);
  if (Instance) Instance->UpdateView();
}

void BeltController::OnCreate() {
  if (!Instance) Instance = *this;
}

// A damaged save can hold any number: that shows as an empty slot, and a tap clears it.
int BeltController::PotionIn(int slot) const {
  const int id = GameData::BeltSlot(slot);
  // With five sprites, ids 1 to 4 pass, while 5 or -2 become `kNoPotion`.
  return id > 0 && id < std::ssize(PotionSprites) ? id : kNoPotion;
}

void BeltController::UpdateView() {
  // `IsEmpty` reads the raw slots, so a damaged number keeps the belt visible and can be tapped
  // away.
  BeltGo->SetActive(!IsEmpty());
  for (const int slot : kSlots) PotionsImgs[slot - 1]->sprite = PotionSprites[PotionIn(slot)];
  PotionsShopControl::Instance->UpdateView();
}

void BeltController::OnSelectSlot(int slotID) {
  // The range is checked before the slot is read. The slot is cleared only if `UsePotion` returns
  // true, so a tap without a living player keeps the potion.
  if (slotID >= 1 && slotID <= GameData::kBeltSlots && UsePotion(PotionIn(slotID)))
    GameData::SetBeltSlot(slotID, kNoPotion);
  UpdateView();
}

bool BeltController::UsePotion(int id) {
  if (id == kNoPotion) {
    PotionsShopControl::Instance->OpenBuyPotionsScreen();
    TempAudioSource::CreateUnpaused(ClickInterface);
    // True here lets the caller clear a damaged number from the slot.
    return true;
  }
  const Ref<CharacterControl> player = LivingPlayer();
  if (!player) return false;
  if (id == kImmortalityPotion) {
    Pour(ImmortalityBonusPremiumPref, *player);
    FirebaseHelper::UsePotionOnLevel(id, GameData::CurrentLevel()->levelName);
  } else {
    // The id serves directly as the shield's state, so the two numberings must agree.
    Pour(ShieldBonusPref, *player).Get<ShieldBonus>()->StartState = ShieldBonus::State{id};
  }
  TempAudioSource::CreateUnpaused(UsePotionClip);
  return true;
}

void EmptyBottleAnimControl::Start() {
  GameData::OnBeltPotionChange.Subscribe(
      *this, [this](int slot, int potion) { GameData_OnBeltPotionChange(slot, potion); });
  CheckBelt();
}

void EmptyBottleAnimControl::GameData_OnBeltPotionChange(int, int) { CheckBelt(); }

// The object switches itself off while a potion is held, and relies on the subscription to come
// back.
void EmptyBottleAnimControl::CheckBelt() { Object().SetActive(BeltController::IsEmpty()); }

void EmptyBottleAnimControl::Update() {
  if (GameData::GlobalTrials() < TRIALS_THRESHOLD) return;
  const Ref<Animator> animator = Get<Animator>();
  // Starting only when idle repeats the clip without cutting it short.
  if (!animator->IsPlaying()) animator->Play(clip);
}

}  // namespace ember
