#pragma once

#include "level_play/damage/damageable.h"

namespace ember {

// A player's hearts. A hit costs one at most, and only if the character's bonuses let it through.
class PlayerHealth final : public Damageable {
 public:
  static constexpr int kUnchanged = -1;

  // Raised with the local player's hearts whenever the HUD should show them anew.
  static inline PerBoot<Signal<int>> HeartsShown;

  void Damage(int damage, int dmgSourceID) override;

  int GetCurrentHealth() const { return CurrentHealth; }
  // Either may be `kUnchanged`.
  void SetHealth(int current, int max);

  bool Immortal = false;
  int LastPlayerWhoDidDamageToMe = 0;

 private:
  void Start() override;

  void ShowHearts() const;
  void ReportDeath() const;
};

}  // namespace ember
