#pragma once

#include "level_play/damage/damage_looks.h"

namespace ember {

// A captive's cage, which any damage breaks.
class CaptiveBars final : public Component {
 public:
  Signal<> Destroyed;

 private:
  void Start() override {
    Get<DamageSwitcher>()->DamageDone.Subscribe(*this, [this]() { Destroyed.Raise(); });
  }
};

}  // namespace ember
