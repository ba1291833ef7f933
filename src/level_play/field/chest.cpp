/*
 * Watches the distance to the player's character each frame until the chest opens, then lets the
 * opening clip and the teleport flash play before removing it.
 */
#include "level_play/field/chest.h"

#include "game_state/grid/consts.h"
#include "game_state/routines/ex_coroutines.h"
#include "game_state/tags.h"
#include "level_play/field/effects.h"
#include "level_play/field/rewards.h"
#include "platform/audio/audio_source.h"

namespace ember {
namespace {

// A character one step away opens the chest; one diagonally beside it, about 1.41 steps off, does
// not.
constexpr float kReach = 1.1f * Consts::Step;

}  // namespace

void Chest::Update() {
  if (Opened) return;
  const Ref<GameObject> character = FindWithTag(Tags::CHARACTER);
  if (character && Distance2D(Position(), character->Position()) <= kReach) Open();
}

void Chest::Open() {
  if (LevelReward::Pick(Coins)) Log::Debug("Got coins = {}", Coins);
  Opened = true;
  Anim->Play(openingClip);
  Get<AudioSource>()->Play();
  // The name is game-wide, so a chest opened while another one vanishes goes its own way.
  if (!ExCoroutines::Start("teleport", Teleport(this))) ExCoroutines::Start("", Teleport(this));
}

Routine Chest::Teleport(Ref<Chest> chest) {
  co_await Seconds{chest->Anim->ClipLength(chest->openingClip)};
  // The chest may have gone during the clip, and the next line reads its fields.
  if (!chest) co_return;
  co_await PlayTeleport(chest->TeleportEff, chest->Position());
  if (chest) Destroy(chest->Object());
}

}  // namespace ember
