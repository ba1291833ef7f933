/*
 * Shows what happens on the field: objects hidden or shown, the teleport flash, an effect for a
 * broken block and a character's reaction to a hit. The last two subscribe in `Start` to a
 * component that must be on the same object.
 */
#include "level_play/field/effects.h"

#include "game_state/audio/temp_audio_source.h"
#include "level_play/damage/base_character.h"
#include "level_play/field/level_camera.h"
#include "level_play/match_link.h"
#include "level_play/player/looks.h"
#include "platform/graphics/particles.h"

namespace ember {
namespace {

constexpr float kTeleportEffectTime = 1.7f;
constexpr float kTeleportVanishTime = 0.6f;

}  // namespace

void SetObjectVisible(const GameObject& object, bool visible) {
  for (const auto& sprite : object.GetAllInChildren<SpriteRenderer>()) sprite->SetEnabled(visible);
  for (const auto& particles : object.GetAllInChildren<ParticleEmitter>()) {
    visible ? particles->Play() : particles->StopAndClear();
  }
}

Routine PlayTeleport(Template effect, Vec3 position) {
  // The flash lasts 1.7 seconds but the caller resumes after 0.6, so the object vanishes while it
  // is still covered.
  Destroy(Instantiate(effect, position), kTeleportEffectTime);
  co_await Seconds{kTeleportVanishTime};
}

void BreakEffect::Start() {
  Get<Destructable>()->OnDestructed.Subscribe(*this,
                                              [this](int) { Instantiate(_effect, Position()); });
}

void HurtEffect::Start() {
  Get<Damageable>()->Hurt.Subscribe(*this, [this] { Play(); });
}

void HurtEffect::Play() {
  if (LocalCharacter().Get() == &Object()) CameraShake::Kick(Position(), shake);
  // `Hurt` is raised after a fatal loss too; that one still shakes the view, but stops here.
  if (Get<BaseCharacter>()->IsDead()) return;
  TempAudioSource::Create(sound);
  if (const Ref<ThreeSideSkin> look = Object().GetInChildren<ThreeSideSkin>()) {
    look->Get<Animator>()->SetTrigger("Hit");
  }
}

}  // namespace ember
