#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/core/core.h"

namespace ember {

// Shows or hides every sprite and particle on and below the object.
void SetObjectVisible(const GameObject& object, bool visible);

// Makes the flash in which something leaves the field, and waits for the moment when it vanishes.
Routine PlayTeleport(Template effect, Vec3 position);

// Removes its object after a time.
class DestroyAfter final : public Component {
 public:
  explicit DestroyAfter(float seconds) : _seconds(seconds) {}

 private:
  void OnCreate() override { Destroy(Object(), _seconds); }

  float _seconds;
};

// Leaves an effect behind when the `Destructable` on its object breaks.
class BreakEffect final : public Component {
 public:
  explicit BreakEffect(Template effect) : _effect(std::move(effect)) {}

 private:
  void Start() override;

  Template _effect;
};

// Flashes the look and cries out when the character on its object loses a heart and lives.
class HurtEffect final : public Component {
 public:
  Sound sound;
  float shake = 0;  // Of the view, if the character is the local player's.

 private:
  void Start() override;
  void Play();
};

// Removes the animated object when its state is left.
class DestroyOnExit final : public StateBehaviour {
  void OnStateExit(Animator& animator) override { Destroy(animator.Object()); }
};

// The same for a look that is a child of what it shows.
class DestroyGolemOnExit final : public StateBehaviour {
  void OnStateExit(Animator& animator) override { Destroy(animator.Object().Parent()); }
};

}  // namespace ember
