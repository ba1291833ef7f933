/*
 * Changes gems into coins at a fixed rate and turns the carousel to the card that another screen
 * asked for. Every successful exchange is reported, but a failed one only once until the gems
 * change. The coins bar pulses in a routine across frames, and `_animating` keeps a second pulse
 * from starting over the first.
 */
#include "screens/shop/gems_shop.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/game_data.h"
#include "platform/audio/audio_source.h"
#include "screens/shop/shop_controller.h"

namespace ember {

void GemsShopController::ExchangeCoins(int gems) {
  const int coins = gems * kCoinsPerGem;
  if (!TryPay(0, gems)) {
    if (!std::exchange(_alreadyTriedToExchange, true)) FirebaseHelper::BuyCoins(coins, false);
    return;
  }
  GameData::AddCoins(coins);
  Get<AudioSource>()->Play();
  if (!_animating) StartRoutine(PulseCoinsBar());
  FirebaseHelper::BuyCoins(coins, true);
}

void GemsShopController::Start() {
  GameData::GemsChanged.Subscribe(*this, [this](const auto&) { _alreadyTriedToExchange = false; });
  StartRoutine(ShowRequestedCard());
}

Routine GemsShopController::ShowRequestedCard() {
  swipe->ReorderCards();
  co_await NextFrame{};
  if (CurrentPage == Page::Coins) swipe->SwipeRight();
  if (CurrentPage == Page::Gems) swipe->SwipeLeft();
}

Routine GemsShopController::PulseCoinsBar() {
  constexpr float kLength = 0.3f;
  constexpr float kGrowthPerSecond = 1;
  _animating = true;
  for (float time = 0; time < kLength; time += Time::Delta()) {
    // Grows for the first half and shrinks for the second: the scale is 1.15 at 0.15 s and back to
    // 1.05 at 0.25 s.
    CoinsBar->SetLocalScale(1 + kGrowthPerSecond * std::min(time, kLength - time));
    co_await NextFrame{};
  }
  RestCoinsBar();
}

void GemsShopController::RestCoinsBar() {
  // Also runs when the page is disabled, so that a pulse cut short leaves neither a swollen bar
  // nor a flag that blocks the next pulse.
  if (std::exchange(_animating, false) && CoinsBar) CoinsBar->SetLocalScale(1);
}

}  // namespace ember
