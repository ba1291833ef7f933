#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/core.h"

namespace ember {

// Plays a sound when its object appears.
class AppearSound final : public Component {
 public:
  explicit AppearSound(Sound clip) : _clip(clip) {}

 private:
  void Start() override;

  Sound _clip;
};

// Plays a sound whenever the character on its object dies.
class DiedAudio final : public Component {
 public:
  explicit DiedAudio(Sound clip) : _clip(clip) {}

 private:
  void Start() override;

  Sound _clip;
};

// Plays a sound when the bonus on its object is picked up.
class PickUpSound final : public Component {
 public:
  explicit PickUpSound(Sound pickedUp) : _pickedUp(pickedUp) {}

 private:
  void OnCreate() override;

  Sound _pickedUp;
};

// Plays a sound, softly, when a player enters its trigger.
class OnPlayerEnterSound final : public Component {
 public:
  explicit OnPlayerEnterSound(Sound clip) : clip(clip) {}

  Sound clip;
  bool playOnce = true;
  bool played = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// The sounds of the lasting bonus on its object; any may be empty.
class TempBonusSound final : public Component {
 public:
  Sound activation;
  Sound deactivation;
  Sound idle;

 private:
  void OnCreate() override;
  void OnActivated();
  void OnDeactivated();

  Ref<AudioSource> _audioSource;
};

// Switches the looping steps of the `AudioSource` on its object.
class WalkSound final : public Component {
 public:
  void Walk();
  void Stop();

 private:
  void OnCreate() override { _source = Get<AudioSource>(); }

  Ref<AudioSource> _source;
};

// Starts a loop on `object` that falls silent during a pause.
AudioSource& PlayLoop(GameObject& object, Sound clip);

}  // namespace ember
