/*
 * Fits out a bot from its identity and then drives it until it dies. About ten times a second a
 * routine refreshes the sensors, lets the scoring table choose an action from their inputs and
 * switches to it, while the action runs in a routine of its own. SetIdentity has to come before
 * Start, since Equip reads its numbers there.
 */
#include "enemies_ai/bots/bot_control.h"

#include "enemies_ai/bots/bot_actions.h"
#include "enemies_ai/bots/bot_body.h"
#include "enemies_ai/bots/bot_movement.h"
#include "enemies_ai/bots/bot_sensors.h"
#include "enemies_ai/bots/scoring_table.h"
#include "game_state/catalogue/content_dictionary.h"
#include "level_play/player/looks.h"

namespace ember {
namespace {

constexpr float kDecisionInterval = 0.1f;
constexpr float kShortestTurnDelay = 0.8f;
constexpr float kLongestTurnDelay = 2;

// The routine holds its own share of the action, which therefore lives until Run ends, even after
// Switch has replaced it.
Routine Perform(std::shared_ptr<BotAction> action) { co_await action->Run(); }

}  // namespace

void BotControl::SetIdentity(int botId, int mountId, int riderId) {
  BotID = botId;
  MountID = mountId;
  RiderSkinID = riderId;
}

void BotControl::ResetChangeDirTimer() {
  _changeDirTimer = 0;
  _changeDirCooldown = Random::Range(kShortestTurnDelay, kLongestTurnDelay);
}

void BotControl::OnCreate() {
  BotMovement = Get<BotMovementControl>();
  health = Get<BotHealth>();
  Sensors = Get<BotScensors>();
  BombComp = Get<BotBombControl>();
  BlockingComp = Get<BlockingSensor>();
  _bonusManager = Object().Add<BonusManager>(effectHolder);
  _inventory = Object().Add<SimpleInventory>();
}

void BotControl::Start() {
  BaseBot::Start();
  Equip();
  InitAI();
  StartRoutine(Upd());
}

void BotControl::Update() {
  // The dead keep facing the camera.
  if (!IsDead()) Rotation->LookAt(BotMovement->Direction);
}

void BotControl::Equip() {
  const ContentDictionary& catalogue = *ContentDictionary::Instance;
  const MountCardContent& card = *catalogue.FindMount(MountID);
  // The children are searched only after this call, so that whatever it puts below the bot can be
  // found.
  Get<CharacterPreset>()->CreateBot(card.mount.Peek<CharacterPreset>()->mount);
  _inventory->TakeStatsOf(*card.info);
  health->ResetHealth(card.info->mountHealth);
  if (const Ref<RiderSwitcher> saddle = Object().GetInChildren<RiderSwitcher>()) {
    saddle->SetSkin(*catalogue.FindCharacter(RiderSkinID)->skin);
  }
  AnimComp = Object().GetInChildren<BotAnim>();
}

void BotControl::InitAI() { Brain = BotScoringTable(); }

Routine BotControl::Upd() {
  // Some wait a second, so that the bots of a match don't set off in step.
  co_await Seconds{static_cast<float>(Random::Range(0, 2))};
  while (!IsDead()) {
    Sensors->ForceUpdate(kDecisionInterval);
    // The brain's result is cast as it is, so its numbering has to match the order of Actions.
    Switch(static_cast<Actions>(Brain.Compute(Sensors->Inputs())));
    co_await Seconds{kDecisionInterval};
  }
  // The action runs in a separate routine, which the end of this loop would not stop.
  if (_curr) _curr->Stop();
}

// Choosing the same action again leaves it alone while it runs and starts it afresh once it has
// finished, so a chase is then planned from the opponent's new position. Stop only raises a flag:
// the old routine ends at its next step.
void BotControl::Switch(Actions chosen) {
  if (_curr && chosen != CurrAction) {
    _curr->Stop();
    CurrAction = chosen;
  } else if (_curr && !_curr->IsFinished) {
    return;
  }
  _curr = BotActionsContainer::Create(chosen, *this);
  StartRoutine(Perform(_curr));
}

}  // namespace ember
