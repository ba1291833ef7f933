#pragma once

#include "platform/core/core.h"

namespace ember {

// Makes a hint swell and shrink, also during a pause.
class TutorialScaleAnimation final : public Component {
 private:
  void Update() override {
    constexpr float kSwell = 0.3f;
    constexpr float kSpeed = 0.5f;
    const float phase = std::fmod(Time::RealNow() * kSpeed, 2 * kSwell);
    Object().SetLocalScale(1 + kSwell - std::abs(phase - kSwell));
  }
};

}  // namespace ember
