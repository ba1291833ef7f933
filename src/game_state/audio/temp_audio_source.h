#pragma once

#include <vector>

#include "game_state/audio/disable_on_pause.h"
#include "platform/audio/audio_source.h"

namespace ember {

// Plays a sound once on a pooled object that outlives the scene. Each use begins at full volume
// and muted by a pause; the caller may change either on what it gets back.
class TempAudioSource final : public Component {
 public:
  // An empty clip gives nothing. `time` is real seconds until the object is free again: without
  // it, the clip's length. Pooled objects always outlive the scene, whatever `keep` says.
  static Ref<TempAudioSource> Create(Sound clip, bool keep = false);
  static Ref<TempAudioSource> Create(Sound clip, float time, bool keep = false);
  static Ref<TempAudioSource> Create(Sound clip, float time, const GameObject& at,
                                     bool keep = false);

  // For the interface's own sounds, which are heard during a pause.
  static Ref<TempAudioSource> CreateUnpaused(Sound clip);

  static Ref<GameObject> PickGoFromPool();
  static void AddToPool(GameObject& object) { PoolObj->emplace_back(object); }
  static void DisableGo(GameObject& object) { object.SetActive(false); }

  void Play(Sound clip, float maxTime);
  AudioSource& Source() const { return *_source; }

  // Every sound object so far; the inactive ones are free.
  static inline PerBoot<std::vector<Ref<GameObject>>> PoolObj;

 private:
  void OnCreate() override;
  Routine PlayFor(Sound clip, float time);

  Ref<AudioSource> _source;
};

}  // namespace ember
