/*
 * Ties sounds to events such as a death, a pick-up or a trigger entered. Short sounds go through
 * `TempAudioSource`, while loops run on an `AudioSource` that can be stopped.
 */
#include "level_play/field/event_sounds.h"

#include "game_state/audio/disable_on_pause.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/ext_utils.h"
#include "level_play/bonuses/temp_bonus.h"
#include "level_play/damage/base_character.h"
#include "platform/physics/collider.h"

namespace ember {
namespace {

constexpr float kEnterVolume = 0.3f;

}  // namespace

void AppearSound::Start() { TempAudioSource::Create(_clip); }

void DiedAudio::Start() {
  Get<BaseCharacter>()->Died.Subscribe(*this, [this] { TempAudioSource::Create(_clip); });
}

// Bonuses subscribe at creation: a revival or a potion hands one over before it has started.
void PickUpSound::OnCreate() {
  Get<BaseBonus>()->PickedUp.Subscribe(*this, [this] { TempAudioSource::Create(_pickedUp); });
}

void OnPlayerEnterSound::OnTriggerEnter(Collider& other) {
  // A rejected entry leaves `played` unset, so with `playOnce` the sound is kept for the first
  // character that enters.
  if (!ExtUtils::IsCharacter(other.Object()) || !clip || (playOnce && played)) return;
  TempAudioSource::Create(clip)->Source().volume = kEnterVolume;
  played = true;
}

void TempBonusSound::OnCreate() {
  Get<TempBonus>()->Activated.Subscribe(*this, [this] { OnActivated(); });
  Get<TempBonus>()->Deactivated.Subscribe(*this, [this] { OnDeactivated(); });
}

void TempBonusSound::OnActivated() {
  TempAudioSource::Create(activation);
  if (idle) _audioSource = PlayLoop(Object(), idle);
}

void TempBonusSound::OnDeactivated() {
  TempAudioSource::Create(deactivation);
  if (_audioSource) _audioSource->Stop();
}

void WalkSound::Walk() {
  // Can be called again on every step of a walk: a sound already playing is not restarted.
  if (_source && !_source->IsPlaying()) _source->Play();
}

void WalkSound::Stop() {
  if (_source) _source->Stop();
}

// The loop lives on `object`: `TempBonusSound` keeps the returned source to stop it, whereas
// `TempBonusEffect` ends it by removing the effect object.
AudioSource& PlayLoop(GameObject& object, Sound clip) {
  auto& source = object.Add<AudioSource>(clip, true);
  object.Add<DisableAudioSourceOnPause>();
  source.Play();
  return source;
}

}  // namespace ember
