#pragma once

#include "platform/core/core.h"

namespace ember {

// A passing brake on a mover's speed.
class SlowDown {
 public:
  // Ignored while one is in force.
  void Begin(float duration, float multiplier, float additive) {
    if (InForce()) return;
    _until = Time::Clock().now + duration;
    _multiplier = multiplier;
    _additive = additive;
  }

  float Apply(float speed) const { return InForce() ? _additive + _multiplier * speed : speed; }

 private:
  bool InForce() const { return Time::Clock().now < _until; }

  double _until = 0;
  float _multiplier = 1;
  float _additive = 0;
};

}  // namespace ember
