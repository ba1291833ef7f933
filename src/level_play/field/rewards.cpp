/*
 * Pays coins and gems into GameData and keeps count of what the current level owes. CaptiveReward
 * does not pay directly: Pick adds its coins to the level's LevelReward, whose Apply later credits
 * the total. BeginAttempt resets that count, so it has to run before an attempt picks anything up.
 */
#include "level_play/field/rewards.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "game_state/grid/consts.h"
#include "game_state/routines/ex_coroutines.h"
#include "level_play/field/effects.h"
#include "level_play/roles.h"
#include "platform/physics/collider.h"

namespace ember {
namespace {

constexpr float kCaptiveFarewell = 1;

}  // namespace

void Reward::Start() {
  if (applyOnStart) Apply();
}

void CoinsReward::Apply() { GameData::AddCoins(coins); }

void SetCoinsAndGems::Apply() {
  GameData::SetCoins(coins);
  GameData::SetGems(gems);
}

void RewardList::Apply() {
  for (const Ref<Reward>& reward : rewards) reward->Apply();
}

Ref<LevelReward> LevelReward::Current() {
  const Ref<LevelInfo> level = GameData::CurrentLevel();
  // In multiplayer this is empty even with a current level, so Pick returns false and adds
  // nothing.
  return level && !GameData::Multiplayer() ? level->Get<LevelReward>() : nullptr;
}

bool LevelReward::Pick(int coins) {
  const Ref<LevelReward> reward = Current();
  if (reward) reward->PickedCoins += coins;
  return static_cast<bool>(reward);
}

void LevelReward::Start() {
  Reward::Start();
  BeginAttempt();
}

void LevelReward::BeginAttempt() {
  PickedCoins = 0;
  // A copy from the start of the attempt, which a later SetRewardGiven does not change.
  RewardGivenBefore = RewardGiven();
}

bool LevelReward::RewardGiven() const { return Get<LevelInfo>()->Settings().RewardGiven(); }

void LevelReward::SetRewardGiven(bool given) { Get<LevelInfo>()->Settings().SetRewardGiven(given); }

int LevelReward::TotalCoins() const {
  // With a base of 100 and 30 picked, the first victory pays 130. Once the reward is given, a
  // factor of 0.5, for instance, would make it 50, whatever was picked.
  if (!RewardGiven()) return _baseCoinsReward + PickedCoins;
  return RoundToInt(static_cast<float>(_baseCoinsReward) * Consts::Instance->RepeatRewardKoeff);
}

void LevelReward::Apply() {
  Log::Debug("Level Reward");
  Log::Debug("Coins (base): {}", _baseCoinsReward);
  Log::Debug("Coins (picked): {}", PickedCoins);
  Log::Debug("Coins (total): {}", TotalCoins());
  Log::Debug("Reward Given: {}", RewardGiven() ? "True" : "False");
  // The total depends on the given flag, so the full sum is paid only if Apply runs before
  // SetRewardGiven(true).
  GameData::AddCoins(TotalCoins());
}

void CaptiveReward::Apply() {
  if (LevelReward::Pick(coins)) Log::Debug("captive reward: {}", coins);
}

void CaptiveReward::OnTriggerEnter(Collider& other) {
  if (!other.Get<IRescuable>()) return;
  const Ref<GameObject> captive = other.Object();
  // A captive is paid and taken away once, even when it comes back before it has gone.
  if (std::ranges::count(_paidFor, captive) != 0) return;
  _paidFor.push_back(captive);
  Apply();
  // The name is game-wide, so a captive arriving while another one goes is taken its own way.
  if (!ExCoroutines::Start("captiveTeleport", Teleport(TeleportEff, Position(), captive))) {
    ExCoroutines::Start("", Teleport(TeleportEff, Position(), captive));
  }
}

Routine CaptiveReward::Teleport(Template effect, Vec3 position, Ref<GameObject> captive) {
  co_await PlayTeleport(effect, position);
  ExtUtils::Disable(captive);
  // Keeps the routine running after the captive has gone; one that arrives meanwhile is handled by
  // the second Start in OnTriggerEnter.
  co_await Seconds{kCaptiveFarewell};
}

}  // namespace ember
