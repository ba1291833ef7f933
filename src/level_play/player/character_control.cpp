/*
 * Gives a player's character its parts, equips it, and handles its death and return. OnCreate
 * fills the references that Start relies on, so it has to run first. The stats come from one
 * lookup, which reads the game data in a level and the player's card in a match. The early heart
 * count for the local player uses that same lookup, so it follows the same rules as the rider that
 * is later equipped.
 */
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

namespace {

// What a rider sets out with: in a level the player's mount and bought hearts, in a match what
// its player's card names. Nothing for a player who has left the match.
struct Loadout {
  Ref<MountCardContent> mount;
  int extraHearts;
  Ref<CharacterCardContent> rider;
};

// `playerId` matters only in a match, so callers pass 0 in a level. An empty result means that the
// match holds no card for that player.
std::optional<Loadout> LoadoutOf(int playerId) {
  if (!GameData::Multiplayer()) {
    return Loadout{GameData::Mount(), GameData::HeartsBought(), GameData::Character()};
  }
  const std::optional<MatchCard> card = Use<MatchLink>().Card(playerId);
  if (!card) return std::nullopt;
  const ContentDictionary& catalogue = *ContentDictionary::Instance;
  return Loadout{catalogue.FindMount(card->CurrentMountID), 0,
                 catalogue.FindCharacterOrDefault(card->CurrentCharacterID)};
}

}  // namespace

void CharacterControl::Start() {
  BaseCharacter::Start();
  const bool online = GameData::Multiplayer();
  // Its player may have left in the moment since it was made.
  const std::optional<Loadout> loadout = LoadoutOf(online ? Get<PlayerNetControl>()->ID : 0);
  if (!loadout) return Destroy(Object());
  Equip(*loadout->mount->info, loadout->extraHearts, loadout->rider);
}

void CharacterControl::Equip(const MountInfo& mount, int extraHearts,
                             Ref<CharacterCardContent> rider) {
  _inv->TakeStatsOf(mount);
  // A mount with 2 health and 1 bought heart gives 3; in a match the extra is 0, so it gives 2.
  const int hearts = mount.mountHealth + extraHearts;
  health->SetHealth(hearts, hearts);
  const Ref<RiderSwitcher> saddle = Object().GetInChildren<RiderSwitcher>();
  // Without a saddle or a rider card the sprites stay as they are.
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
  // Set before the pick-up, so that the shield is already red when it meets the bonus manager.
  shield->StartState = ShieldBonus::State::ShieldRed;
  shield->OnPickUp(*_bonusManager);
}

void CharacterControl::SetVisible(bool visible) { SetObjectVisible(Object(), visible); }

int LocalStartingHearts() {
  const std::optional<Loadout> loadout =
      LoadoutOf(GameData::Multiplayer() ? Use<MatchLink>().LocalId() : 0);
  // Gives 0 when the player has no card or the loadout names no mount.
  return loadout && loadout->mount ? loadout->mount->info->mountHealth + loadout->extraHearts : 0;
}

}  // namespace ember
