#pragma once

#include "platform/animation/animator.h"
#include "platform/core/core.h"

namespace ember {

class CharacterControl;
class CharacterMovementControl;
class RiderSkin;

// The three views of a mount's look.
class ThreeSideSkin final : public Component {
 public:
  Ref<GameObject> front;
  Ref<GameObject> back;
  Ref<GameObject> right;
};

// Seats a rider in the three views.
class RiderSwitcher final : public Component {
 public:
  void SetSkin(const RiderSkin& skin);

  Ref<SpriteRenderer> front;
  Ref<SpriteRenderer> back;
  Ref<SpriteRenderer> side;
};

// Drives the animation of a mount's look. A look carries one for players and one for bots, and
// keeps the one that suits its wearer.
class LookDriver : public Component {
 public:
  virtual bool DrivesBot() const = 0;
};

// Dresses a character in a mount's look.
class CharacterPreset final : public Component {
 public:
  void CreateBot(const Template& mountObj) { Dress(mountObj, true); }

  bool IsBot = false;  // A bot is dressed later, once it knows its mount.
  Template mount;

 private:
  void OnCreate() override;
  void Dress(const Template& source, bool asBot);
};

// Drives the look of a player's character: idle, running or dead.
class anim_down final : public LookDriver {
 public:
  enum class CharState { Idle, Run, Dead };

  bool DrivesBot() const override { return false; }

 private:
  void Start() override;
  void Update() override;
  CharState WantedState() const;

  Ref<Animator> _animator;
  Ref<CharacterMovementControl> CharMovementCtrl;
  Ref<CharacterControl> CharControl;
  bool dead_anim = false;  // The death is showing.
};

}  // namespace ember
