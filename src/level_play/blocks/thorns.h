#pragma once

#include <vector>

#include "level_play/damage/damageable.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"

namespace ember {

// Thorns: they hurt in single play and slow down in a match. Burnt, they grow back.
class dangerblock final : public Damageable {
 public:
  enum class CharState { block_ready, block_idle, block_dead };

  void Damage(int damage, int dmgSourceID) override;
  void Destroy() override {}

  CharState State() const;
  void SetState(CharState state);

  Signal<> Killed;
  Signal<> Grown;

  Ref<Animator> animator;
  Sound burnSound;
  float interval = 0;  // How long they stay burnt.
  float GrowTime = 1.1f;
  float slowerMult = 0.2f;
  float slowerAdd = 0;
  bool ready = false;

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  template <class T>
  std::vector<Ref<T>> VisitorsWith();
  Routine HurtVisitors();
  Routine SlowVisitors();
  Routine Regrow();
  void SetReady(bool grown);

  float _damageInterval = 0.5f;
  std::vector<Ref<GameObject>> _visitors;
};

}  // namespace ember
