/*
 * Dresses a character and animates it. Dress adds the mount's look as a child, hands its views to
 * the facing controller and removes the drivers meant for the other kind of wearer. The player's
 * driver finds the character above it in Start, then sets the animator's State on each update from
 * death and movement.
 */
#include "level_play/player/looks.h"

#include "game_state/catalogue/characters.h"
#include "level_play/player/character_control.h"
#include "level_play/player/movement.h"

namespace ember {

void RiderSwitcher::SetSkin(const RiderSkin& skin) {
  front->sprite = skin.front;
  back->sprite = skin.back;
  side->sprite = skin.side;
}

void CharacterPreset::OnCreate() {
  if (!IsBot) Dress(mount, false);
}

void CharacterPreset::Dress(const Template& source, bool asBot) {
  GameObject& look = Object().AddChild(source);
  const Ref<ThreeSideSkin> views = look.Get<ThreeSideSkin>();
  const Ref<MirroredRotationController> facing = Get<MirroredRotationController>();
  facing->front = views->front;
  facing->back = views->back;
  facing->right = views->right;

  for (const Ref<LookDriver>& driver : look.GetAllInChildren<LookDriver>()) {
    if (driver->DrivesBot() == asBot) continue;
    driver->SetEnabled(false);  // Or it would start before it is gone.
    DestroyComponent(driver);
  }
}

void anim_down::Start() {
  _animator = Object().GetInParents<Animator>();
  CharMovementCtrl = Object().GetInParents<CharacterMovementControl>();
  CharControl = Object().GetInParents<CharacterControl>();
}

void anim_down::Update() {
  // The way back from the dead leads through standing.
  const CharState state = dead_anim && !CharControl->IsDead() ? CharState::Idle : WantedState();
  // Idle clears this, so Run can follow from the next update.
  dead_anim = state == CharState::Dead;
  // The animator gets 0 for Idle, 1 for Run and 2 for Dead, so reordering CharState changes what
  // it is told.
  _animator->SetInteger("State", static_cast<int>(state));
}

anim_down::CharState anim_down::WantedState() const {
  if (CharControl->IsDead()) return CharState::Dead;
  // With H at -0.6 and V at 0.2 the push is 0.6, which means Run if Sensivity is below that.
  const float push = std::max(std::abs(CharMovementCtrl->H), std::abs(CharMovementCtrl->V));
  return push > CharMovementCtrl->Sensivity ? CharState::Run : CharState::Idle;
}

}  // namespace ember
