/*
 * Ties a character to its match through `ID`. The `Send` methods pass its doings to `MatchLink`,
 * and the `Process` methods apply what arrived to the components beside it: movement, bombs,
 * health and bonuses. `FindCharacterByID` leads from an id in a message to the character it
 * concerns.
 */
#include "level_play/player/player_net_control.h"

#include "game_state/game_data.h"
#include "game_state/tags.h"
#include "level_play/bombs/throw_bomb.h"
#include "level_play/bonuses/bonus.h"
#include "level_play/field/cells.h"
#include "level_play/player/movement.h"
#include "level_play/player/player_health.h"

namespace ember {

// Single play is settled first, so the id and the match link matter only in a match.
bool PlayerNetControl::IsLocal() const {
  return !GameData::Multiplayer() || ID == Use<MatchLink>().LocalId();
}

void PlayerNetControl::SendUpdateMsg(const Vec3& position, float speed,
                                     ViewDirection direction) const {
  Use<MatchLink>().SendUpdate(position, speed, direction);
}

void PlayerNetControl::SendBombThrowMsg(const Vec3& position) const {
  Use<MatchLink>().SendThrowBomb(position);
}

void PlayerNetControl::SendDmgToPlayerMsg(int sourceId) const {
  Use<MatchLink>().SendDamage(sourceId, ID);
}

void PlayerNetControl::SendIamDead(int killerId) const { Use<MatchLink>().SendDeath(killerId, ID); }

void PlayerNetControl::SendPickUpBonus(NavigationCell cell) const {
  Use<MatchLink>().SendPickBonus(ID, cell);
}

void PlayerNetControl::ProcessUpdateMsg(const Vec3& position, float speed,
                                        ViewDirection direction) {
  // A character without this movement component lets the update pass.
  if (const auto movement = Get<CharacterMovementControl>()) {
    movement->SetRecievedMovement(position, speed, direction);
  }
}

void PlayerNetControl::ProcessBombThrowMsg(const Vec3& position) {
  // The round trip goes in negated: 0.2 seconds becomes -0.2. `ID` names this character as the
  // bomb's owner.
  Get<ThrowBomb>()->SetupBombWithoutChecks(position, -Use<MatchLink>().RoundTripSeconds(), ID);
}

void PlayerNetControl::ProcessDmgToPlayerMsg(int sourceId) {
  // `PlayerHealth` ignores the amount, so the 1 has no effect on the hearts lost; the source id is
  // what counts.
  Get<PlayerHealth>()->Damage(1, sourceId);
  Log::Debug("Player {} does damage to {}", sourceId, ID);
}

void PlayerNetControl::ProcessPickUpBonus(NavigationCell cell) {
  // Takes the first bonus on the cell that is not yet picked up, and no more than one per message.
  // If none is left, nothing happens.
  for (const Ref<GameObject>& object : FindAllOnCell(Tags::BONUS, cell)) {
    const Ref<BaseBonus> bonus = object->Get<BaseBonus>();
    if (!bonus->pickedUp) return bonus->PickUpCb(Object());
  }
}

Ref<PlayerNetControl> ExtUtils::FindCharacterByID(int id) {
  for (const Ref<GameObject>& character : FindAllWithTag(Tags::CHARACTER)) {
    const Ref<PlayerNetControl> net = character->Get<PlayerNetControl>();
    if (net && net->ID == id) return net;
  }
  // Callers must expect null: the id may belong to nobody in the scene.
  return nullptr;
}

}  // namespace ember
