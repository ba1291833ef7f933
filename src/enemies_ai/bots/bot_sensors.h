#pragma once

#include "enemies_ai/bots/bot_control.h"
#include "enemies_ai/bots/field_sensors.h"

namespace ember {

// The hub of a bot's sensors: it picks an opponent, and turns the field into yes-or-no inputs.
class BotScensors final : public Component {
 public:
  using InputValues = std::array<float, static_cast<size_t>(BotControl::Inputs::Count)>;

  // An input about something that is gone reads false.
  void ForceUpdate(float dt);
  // 1 or 0 each, in the order of `BotControl::Inputs`.
  InputValues Inputs() const;

  Ref<GameObject> Target;  // Another bot or a player; empty from its removal to the next choice.
  float searchTargetCooldown = 10;

  bool CanMove = false;
  bool CanMoveInCurrentDirection = false;
  bool CanReachTarget = false;  // False on the target's own cell, too.
  bool HasBombs = false;
  bool CanSetupBomb = false;
  bool CanLeaveFireline = false;
  bool PlayerClose = false;
  bool OnFireline = false;
  bool DestructableBlockClose = false;
  bool BonusInView = false;
  bool CanReachBonus = false;
  bool BlockMyself = false;  // Never set.
  bool BombOnCooldown = false;
  bool DoSetupBombDangerous = false;  // Another bomb lies close by.

 private:
  void Start() override;
  Routine FindTarget();
  void UpdateCloseness(float dt);
  bool IsWithin(Ref<GameObject> object, float distance) const;

  float _playerCloseTimer = 0;
  float _koeff = 0;  // How near the target counts as close; drawn anew every two seconds.
};

}  // namespace ember
