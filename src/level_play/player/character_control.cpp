#include "level_play/player/character_control.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "level_play/bonuses/shield.h"
#include "level_play/field/effects.h"
#include "level_play/match_link.h"
#include "level_play/player/looks.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"
#include "level_play/player/player_net_control.h"

namespace ember {

void CharacterControl::OnCreate() {
  _bonusManager = Object().Add<BonusManager>(effectHolder);
  _inv = Object().Add<SimpleInventory>();
  CharMovement = Get<CharacterMovementControl>();
  health = Get<PlayerHealth>();
}

void CharacterControl::Start() {
  BaseCharacter::Start();
  if (!GameData::Multiplayer()) {
    return Equip(*GameData::Mount()->info, GameData::HeartsBought(), GameData::Character());
  }
  // Its player may have left in the moment since it was made.
  const std::optional<MatchCard> card = Use<MatchLink>().Card(Get<PlayerNetControl>()->ID);
  if (!card) return Destroy(Object());
  const ContentDictionary& catalogue = *ContentDictionary::Instance;
  Equip(*catalogue.FindMount(card->CurrentMountID)->info, 0,
        catalogue.FindCharacterOrDefault(card->CurrentCharacterID));
}

void CharacterControl::Equip(const MountInfo& mount, int extraHearts,
                             Ref<CharacterCardContent> rider) {
  _inv->TakeStatsOf(mount);
  const int hearts = mount.mountHealth + extraHearts;
  health->SetHealth(hearts, hearts);
  const Ref<RiderSwitcher> saddle = Object().GetInChildren<RiderSwitcher>();
  if (saddle && rider) saddle->SetSkin(*rider->skin);
}

void CharacterControl::Kill() {
  Log::Debug("dead");
  SetIsDead(true);
}

void CharacterControl::Resurrect() {
  SetIsDead(false);
  GiveShield();
  health->SetHealth(1, PlayerHealth::kUnchanged);
  FirebaseHelper::PlayerResurrected();
}

void CharacterControl::GiveShield() {
  const Ref<ShieldBonus> shield =
      Instantiate(resurrectShield, Consts::FarFarAway).Get<ShieldBonus>();
  shield->StartState = ShieldBonus::State::ShieldRed;
  shield->OnPickUp(*_bonusManager);
}

void CharacterControl::SetVisible(bool visible) { SetObjectVisible(Object(), visible); }

int LocalStartingHearts() {
  if (!GameData::Multiplayer()) {
    const Ref<MountCardContent> mount = GameData::Mount();
    return mount ? mount->info->mountHealth + GameData::HeartsBought() : 0;
  }
  const MatchLink& match = Use<MatchLink>();
  const std::optional<MatchCard> card = match.Card(match.LocalId());
  const Ref<MountCardContent> mount =
      card ? ContentDictionary::Instance->FindMount(card->CurrentMountID) : nullptr;
  return mount ? mount->info->mountHealth : 0;
}

}  // namespace ember
