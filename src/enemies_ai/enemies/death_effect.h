#pragma once

#include "platform/animation/animator.h"
#include "platform/core/core.h"

namespace ember {

// Sets off the effect that an enemy leaves behind, and removes it when it is over.
inline void PlayDeathEffect(GameObject& effect) {
  constexpr float kLength = 0.9f;
  effect.GetInChildren<Animator>()->SetBool("Play", true);
  Destroy(effect, kLength);
}

}  // namespace ember
