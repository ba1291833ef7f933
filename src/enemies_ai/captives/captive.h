#pragma once

#include "enemies_ai/captives/captive_movement.h"
#include "level_play/damage/base_character.h"
#include "level_play/roles.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace ember {

// Any hit kills a captive, but not in its cage nor in its first moment out of it.
class CaptiveHealth final : public Damageable, public IFireproof {
 public:
  void Damage(int damage, int dmgSourceID) override;

  bool BarsDestroyed = false;
  bool ProtectionTimeEnd = false;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  Routine Protect();
};

// Shows what a captive does, if it has an animator.
class CaptiveAnimationManager final : public Component {
 public:
  void Death() { Trigger("Death"); }
  void Walk() { Trigger("WalkStart"); }
  void Idle() { Trigger("WalkStop"); }

  Ref<Animator> animator;

 private:
  void Trigger(std::string_view name);
};

// Someone to free from a cage and escort to safety. It calls for help whenever it stands.
class Captive final : public BaseCharacter, public IRescuable {
 public:
  // Takes effect after a moment; calls made meanwhile are ignored.
  void ShowHelp(bool show);

  Ref<CaptiveBars> Bars;
  Ref<GameObject> HelpEff;

 private:
  void Start() override;
  void Update() override;
  void OnDied() override;

  Ref<MovementController> _movement;
  Ref<CaptiveAnimationManager> _animation;
  Ref<AudioSource> _walkAudioSource;
  bool _isShowing = false;
};

}  // namespace ember
