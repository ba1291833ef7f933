/*
 * Plays one-off sounds on pooled objects, making a new one only when none is inactive. `Create`
 * takes an object, resets what its last user may have changed, activates it and starts a routine
 * that plays the clip and then deactivates the object. Being inactive is what marks an object as
 * free.
 */
#include "game_state/audio/temp_audio_source.h"

namespace ember {
namespace {

GameObject& GrowPool() {
  GameObject& object = CreateObject("temp audio source");
  // Must come before the pause component, whose `OnCreate` looks up the audio source that this one
  // adds.
  object.Add<TempAudioSource>();
  object.Add<DisableAudioSourceOnPause>();
  object.KeepAcrossScenes();
  TempAudioSource::AddToPool(object);
  return object;
}

}  // namespace

Ref<TempAudioSource> TempAudioSource::Create(Sound clip, bool keep) {
  return Create(clip, clip.Length(), keep);
}

Ref<TempAudioSource> TempAudioSource::Create(Sound clip, float time, bool /*keep*/) {
  if (!clip) return nullptr;
  const Ref<GameObject> free = PickGoFromPool();
  GameObject& object = free ? *free : GrowPool();
  const Ref<TempAudioSource> sound = object.Get<TempAudioSource>();
  // The last use may have left another volume, a source disabled by a pause, or the pause
  // component switched off by `CreateUnpaused`.
  sound->Source().volume = 1;
  sound->Source().SetEnabled(true);
  object.Get<DisableOnPause>()->SetEnabled(true);
  object.SetActive(true);
  sound->Play(clip, time);
  return sound;
}

Ref<TempAudioSource> TempAudioSource::Create(Sound clip, float time, const GameObject& at,
                                             bool keep) {
  const Ref<TempAudioSource> sound = Create(clip, time, keep);
  if (sound) sound->SetPosition(at.Position());
  return sound;
}

Ref<TempAudioSource> TempAudioSource::CreateUnpaused(Sound clip) {
  const Ref<TempAudioSource> sound = Create(clip);
  if (sound) sound->Get<DisableOnPause>()->SetEnabled(false);
  return sound;
}

Ref<GameObject> TempAudioSource::PickGoFromPool() {
  for (const Ref<GameObject>& object : *PoolObj) {
    if (object && !object->ActiveSelf()) return object;
  }
  return nullptr;
}

void TempAudioSource::Play(Sound clip, float maxTime) {
  // Otherwise the timer of an earlier `Play` would stop the new sound and free the object too
  // soon.
  StopAllRoutines();
  StartRoutine(PlayFor(clip, maxTime));
}

void TempAudioSource::OnCreate() { _source = Object().Add<AudioSource>(); }

Routine TempAudioSource::PlayFor(Sound clip, float time) {
  _source->clip = clip;
  _source->Play();
  co_await RealSeconds{time};
  _source->Stop();
  DisableGo(Object());
}

}  // namespace ember
