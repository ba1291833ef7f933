#pragma once

#include <memory>

#include "enemies_ai/bots/utility_ai.h"
#include "enemies_ai/enemies/base_enemy.h"
#include "level_play/player/intents.h"
#include "level_play/player/inventory.h"
#include "level_play/roles.h"

namespace ember {

class BlockingSensor;
class BotAction;
class BotAnim;
class BotBombControl;
class BotHealth;
class BotMovementControl;
class BotScensors;

// A hostile character that plays by a player's rules.
class BaseBot : public BaseEnemy {};

// The root of a bot. Ten times a second it scores its actions by what its sensors report, and runs
// the best one.
class BotControl final : public BaseBot, public IBot, public IInventoryInfo {
 public:
  enum class Actions {
    Idle,
    MoveToPlayer,
    MoveAwayFromBomb,
    SetupBomb,
    MoveToClosestDestructableBlock,
    PickUpBonus,
    Count
  };
  // Each is the field of `BotScensors` with the same name.
  enum class Inputs {
    CanMove,
    CanMoveInCurrentDirection,
    CanReachTarget,
    HasBombs,
    CanSetupBomb,
    CanLeaveFireline,
    PlayerClose,
    OnFireline,
    DestructableBlockClose,
    CanReachBonus,
    BlockMyself,
    BombOnCooldown,
    DoSetupBombDangerous,
    Count
  };

  void SetIdentity(int botId, int mountId, int riderId) override;
  SimpleInventory& Inventory() const override { return *_inventory; }
  void Intent(IntentPtr intent) { _bonusManager->Intent(std::move(intent)); }

  // The timer of the wandering enemies. A bot never lets it run.
  bool CanChangeDir() const { return _changeDirCooldown <= _changeDirTimer; }
  void ResetChangeDirTimer();

  int BotID = 0;  // Its number among the players of the match.
  int MountID = 0;
  int RiderSkinID = 0;
  Ref<GameObject> effectHolder;  // The effects of bonuses are shown below it.

  Ref<BotMovementControl> BotMovement;
  Ref<BotHealth> health;
  Ref<BotScensors> Sensors;
  Ref<BotBombControl> BombComp;
  Ref<BlockingSensor> BlockingComp;
  Ref<BotAnim> AnimComp;

  UtilityBasedAI Brain{0, 0};
  // Changes only when one action replaces another.
  Actions CurrAction = Actions::Idle;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Equip();
  void InitAI();
  Routine Upd();
  void Switch(Actions chosen);

  Ref<BonusManager> _bonusManager;
  Ref<SimpleInventory> _inventory;
  // Shared with its routine, which takes a last step after it has been replaced.
  std::shared_ptr<BotAction> _curr;
  float _changeDirTimer = 100;
  float _changeDirCooldown = 0;
};

}  // namespace ember
