/*
 * Gives a random amount of coins for picking a card, and stays visible only when a gift is due.
 * OnCreate compares the stored date with today's and either claims the menu's state or hides the
 * panel. PickReward pays and stores the new date, then Close hands the state back to the main
 * menu.
 */
#include "screens/menu/daily_reward.h"

#include "game_state/ext_utils.h"
#include "game_state/game_data.h"
#include "screens/menu/main_menu.h"

namespace ember {

void DailyRewardControl::PickReward(size_t card) {
  constexpr float kAmountShown = 0.9f;
  constexpr float kPanelShown = 1.5f;
  // The panel stays open for 1.5 s after a pick, so further presses in that time must not pay
  // again.
  if (std::exchange(_gotReward, true)) return;
  const int amount = ExtUtils::PickRandom(REWARDS);
  Log::Debug("Reward = {}", amount);
  GameData::AddCoins(amount);
  GameData::SetLastDailyRewardDate(Time::Today());

  Text& label = *CoinsValue.at(card);
  label.Object().SetActive(true);
  label.SetValue(fmt::format("+{}", amount));
  ExtUtils::DisableDelayed(label.Object(), kAmountShown);
  Get<AudioSource>()->PlayOneShot(CoinsCollectedAudio);
  ExtUtils::Once(*this, kPanelShown, [this] { Close(); });
}

void DailyRewardControl::Close() {
  MainMenuController::CurrentState = MainMenuController::State::Main;
  Object().SetActive(false);
}

void DailyRewardControl::OnCreate() {
  if (Time::Today() - GameData::LastDailyRewardDate() >= INTERVAL) {
    MainMenuController::CurrentState = MainMenuController::State::DailyReward;
  } else {
    Object().SetActive(false);
  }
}

}  // namespace ember
