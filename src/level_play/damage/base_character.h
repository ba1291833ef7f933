#pragma once

#include "level_play/damage/damageable.h"
#include "level_play/player/facing.h"

namespace ember {

// Whatever lives and dies: the player, enemies, bots and captives.
class BaseCharacter : public Component {
 public:
  bool IsDead() const { return _dead; }
  // Dying raises `Died`, while `IsDead` still reads false; reviving raises nothing.
  void SetIsDead(bool dead);

  Signal<> Died;
  Ref<BaseRotationController> Rotation;  // Found at the start.

 protected:
  void Start() override { Rotation = Get<BaseRotationController>(); }
  virtual void OnDied() { Died.Raise(); }

 private:
  bool _dead = false;
};

// Any hit kills the character on this object.
class BaseCharacterHealth : public Damageable {
 public:
  void Damage(int /*damage*/, int /*dmgSourceID*/) override {
    Get<BaseCharacter>()->SetIsDead(true);
  }
};

namespace ExtUtils {
// Hooks without effect: each mover plays its own steps.
inline void PlayWalkSound(BaseCharacter& /*character*/) {}
inline void StopWalkSound(BaseCharacter& /*character*/) {}
}  // namespace ExtUtils

}  // namespace ember
