#pragma once

#include "enemies_ai/enemies/base_enemy.h"
#include "platform/animation/animator.h"

namespace ember {

// The parameter of an enemy's state machine that says what to show.
inline constexpr std::string_view kEnemyState = "State";

// Shows an enemy through the animator on this object. When the enemy dies it shows that, and
// removes the enemy `interval` seconds later. `CharState` is the kind's own list of states.
template <class CharState, CharState kDead>
class EnemyAnimation : public Component {
 public:
  CharState State() const { return static_cast<CharState>(_animator->GetInteger(kEnemyState)); }
  // Death is final: after it this does nothing.
  void SetState(CharState state) {
    if (State() != kDead) _animator->SetInteger(kEnemyState, static_cast<int>(state));
  }

  float interval = 1;

 protected:
  void OnCreate() override {
    _animator = Get<Animator>();
    enemy_script = Object().template GetInParents<BaseEnemy>();
    enemy_script->Died.Subscribe(*this, [this]() {
      SetState(kDead);
      Destroy(enemy_script->Object(), interval);
    });
  }

  Ref<Animator> _animator;
  Ref<BaseEnemy> enemy_script;  // The enemy it shows.
};

// Puts "State" back to 0 when its animation state is left.
class ResetState final : public StateBehaviour {
  void OnStateExit(Animator& animator) override { animator.SetInteger(kEnemyState, 0); }
};

// Sets "State" when its animation state is entered, and drops the triggers set while it lasted.
class SkipFlags final : public StateBehaviour {
 public:
  explicit SkipFlags(int stateNum) : stateNum(stateNum) {}

  int stateNum;

 private:
  void OnStateEnter(Animator& animator) override { animator.SetInteger(kEnemyState, stateNum); }
  void OnStateExit(Animator& animator) override { animator.ResetAllTriggers(); }
};

}  // namespace ember
