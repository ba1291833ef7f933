#pragma once

#include "enemies_ai/bots/bot_control.h"
#include "level_play/player/looks.h"

namespace ember {

// Lays a bot's bombs.
class BotBombControl final : public Component {
 public:
  static constexpr float THROW_BOMB_COOLDOWN = 0.5f;

  // Every attempt starts the cooldown, whether or not it lays a bomb.
  void SetupBomb();
  bool HasBombs() const { return Get<BotControl>()->CurrentBombs() > 0; }
  bool IsThisPlaceFree() const;
  bool BombOnCooldown() const { return _isOnCooldown; }
  // Keeps the bot's probes from stopping at that bomb.
  void SetExcludeBomb(GameObject& bomb);

  Template BombPref;

 private:
  bool _isOnCooldown = false;
};

// A bot's hearts. Each hit costs one, unless a bonus absorbs it.
class BotHealth final : public Damageable {
 public:
  void Damage(int damage, int dmgSourceID) override;

  bool Immortal = false;
  int LastPlayerWhoDidDamageToMe = 0;

 private:
  void Start() override;
  void OnBotDied();
};

// Drives the look of a bot: idle, running or dead.
class BotAnim final : public LookDriver {
 public:
  enum class BotState { Idle, Run, Dead };

  bool DrivesBot() const override { return true; }
  BotState State() const;
  void SetState(BotState state);
  // Shows the death, and then removes the bot.
  void SetDead();

 private:
  void Start() override;
  void Update() override;

  Ref<BotMovementControl> BotMovementCtrl;
  Ref<BotControl> BotControlComp;
};

}  // namespace ember
