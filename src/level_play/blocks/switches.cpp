/*
 * Runs floor switches and the gates tied to them. A switch latches buton_pressed on its first
 * visitor; a gate polls that flag in FixedUpdate, lowers itself and then switches itself off. Both
 * choose their sprite pair by level tier in Start, which has to run before GoDown reads it.
 */
#include "level_play/blocks/switches.h"

#include "game_state/audio/temp_audio_source.h"
#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "level_play/navigation/nav_object.h"
#include "level_play/roles.h"
#include "platform/physics/collider.h"

namespace ember {

void TieredSprites::Start() {
  const int tier =
      GameData::Multiplayer() ? GameData::MatchLevel().Tier : GameData::CurrentLevelTier();
  _curr = tier == 3 ? Tier3 : tier == 2 ? Tier2 : Tier1;
  Get<SpriteRenderer>()->sprite = _curr[0];
}

void TieredSprites::GoDown() const {
  Get<SpriteRenderer>()->sprite = _curr[1];
  if (mark) mark->SetLocalPosition(markDown);
}

void buton::OnTriggerEnter(Collider& other) {
  if (buton_pressed || !(ExtUtils::IsCharacter(other.Object()) || other.Get<IBot>())) return;
  buton_pressed = true;
  GoDown();
  TempAudioSource::Create(pressSound);
}

void lift_block::FixedUpdate() {
  // The lookup is repeated until it succeeds, so a gate may exist before its switch does.
  if (!buton_press_script) {
    buton_press = FindWithTag(button_pressed_name);
    if (buton_press) buton_press_script = buton_press->Get<buton>();
  }
  if (buton_press_script && buton_press_script->buton_pressed) Lower();
}

void lift_block::Lower() {
  GoDown();
  Object().Add<DrawOrder>(loweredOrder);
  Get<Collider>()->SetEnabled(false);
  Get<NavObject>()->penalty = 0;
  if (loweringEffect) Instantiate(loweringEffect, Position());
  SetEnabled(false);
}

}  // namespace ember
