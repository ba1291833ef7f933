#include "screens/hud/hearts_shop.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/audio/temp_audio_source.h"
#include "game_state/catalogue/levels.h"
#include "game_state/catalogue/mounts.h"
#include "game_state/game_data.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_health.h"
#include "screens/hud/counter_panel.h"

namespace ember {

bool IngameHeartsShopController::IsSoldOut() {
  return GameData::HeartsBought() >= MAX_BOUGHT_HEARTS;
}

void IngameHeartsShopController::OpenShop() {
  // Hearts do not revive, so the dead would pay for nothing.
  if (LivingPlayer()) ShopObj->SetActive(true);
}

void IngameHeartsShopController::Buy(int id) {
  constexpr int kMostHealth = 13;
  const Ref<CharacterControl> player = LivingPlayer();
  if (!player || IsSoldOut()) return;
  const HeartItem& offer = kOffers.at(id);
  if (GameData::Coins() < offer.Price) return OfferGoToShopScreen->SetActive(true);

  PlayerHealth& hearts = *player->health;
  const int mountHealth = GameData::Mount()->info->mountHealth;
  const int current = hearts.GetCurrentHealth();
  // What only refills the mount's own health does not count as bought.
  const int missing = std::clamp(mountHealth - current, 0, mountHealth);
  GameData::AddCoins(-offer.Price);
  GameData::SetHeartsBought(
      std::clamp(GameData::HeartsBought() + offer.Quantity - missing, 0, MAX_BOUGHT_HEARTS));
  // A sturdy mount can begin a level above the limit, and must not lose hearts by buying some.
  const int health = std::max(current, std::min(current + offer.Quantity, kMostHealth));
  hearts.SetHealth(health, std::max(hearts.MaxHealth, health));

  TempAudioSource::CreateUnpaused(BoughtClip);
  FirebaseHelper::BuyHeartOnLevel(offer.Quantity, GameData::CurrentLevel()->levelName);
  if (IsSoldOut()) Close();
}

}  // namespace ember
