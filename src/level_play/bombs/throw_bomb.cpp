/*
 * Lays bombs for a player by two routes that meet in Lay. SetupBomb serves the button: it checks
 * cooldown, cell and stock, then reports the bomb to the other devices. SetupBombWithoutChecks
 * replays such a report, so it repeats none of those checks and sends nothing.
 */
#include "level_play/bombs/throw_bomb.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/bombs/bomb.h"
#include "level_play/field/cells.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_net_control.h"
#include "platform/ui/button.h"

namespace ember {

bool ThrowBomb::IsThisPlaceFree(const Vec3& position) {
  return FindAllOnCell(Tags::BOMB, ExtUtils::PosToNavigationGrid(position)).empty();
}

void ThrowBomb::Start() {
  if (!Get<PlayerNetControl>()->IsLocal()) return;
  if (const Ref<GameObject> button = FindWithTag(Tags::BUTTON_BOMB)) {
    button->Get<Button>()->Clicked.Subscribe(*this, [this] { SetupBomb(); });
  }
}

bool ThrowBomb::HasBombs() const { return Get<CharacterControl>()->CurrentBombs() > 0; }

void ThrowBomb::SetupBomb() {
  if (Get<CharacterControl>()->IsDead() || _isOnCooldown) return;
  // Set before the cell and stock are checked, so a refused press also costs the 0.2 s.
  _isOnCooldown = true;
  StartRoutine(CallAfter(Seconds{THROW_BOMB_COOLDOWN}, [this] { _isOnCooldown = false; }));

  const Vec3 cell = ExtUtils::SnapToGrid(Position());
  if (!IsThisPlaceFree(cell) || !HasBombs()) return;
  Lay(cell).PlayerComp = Get<CharacterControl>();
  if (CurrentPlayMode() != PlayMode::Single) {
    const Ref<PlayerNetControl> net = Get<PlayerNetControl>();
    if (net->IsLocal()) net->SendBombThrowMsg(cell);
  }
}

void ThrowBomb::SetupBombWithoutChecks(const Vec3& position, float explosionDelayAdd,
                                       int bombOwnerID) {
  BombExplosion& bomb = Lay(position);
  // The bomb's fuse routine reads the interval once, as it begins, so the extra delay has to be
  // added before then.
  bomb.ExplosionInterval += explosionDelayAdd;
  // If the owner isn't found, PlayerComp is left alone and the bomb still burns.
  if (const Ref<PlayerNetControl> owner = ExtUtils::FindCharacterByID(bombOwnerID)) {
    bomb.PlayerComp = owner->Get<CharacterControl>();
  }
}

BombExplosion& ThrowBomb::Lay(const Vec3& position) {
  SimpleInventory& inventory = *Get<SimpleInventory>();
  BombExplosion& bomb = *Instantiate(BombPref, position).Get<BombExplosion>();
  // The size is copied now, so a power bonus picked up later doesn't lengthen the fire of bombs
  // already lying.
  bomb.ExplosionSize = inventory.TotalBombSize;
  --inventory.CurrentBombs;
  return bomb;
}

}  // namespace ember
