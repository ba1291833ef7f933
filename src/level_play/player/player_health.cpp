/*
 * Turns a hit into an intent on `CharacterControl` and reports the death when `Died` is raised.
 * `Damage` notes who struck, and `ReportDeath` later reads that id to settle the kill. Hearts are
 * shown anew after each hit or change, for the local player only.
 */
#include "level_play/player/player_health.h"

#include "game_state/analytics/firebase_helper.h"
#include "game_state/game_data.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_net_control.h"

namespace ember {

void PlayerHealth::Start() {
  Get<CharacterControl>()->Died.Subscribe(*this, [this] { ReportDeath(); });
}

void PlayerHealth::Damage(int /*damage*/, int dmgSourceID) {
  if (Immortal) return;
  // Stored before the intent, since a death that it causes makes `ReportDeath` read this id.
  LastPlayerWhoDidDamageToMe = dmgSourceID;
  Get<CharacterControl>()->Intent(std::make_unique<KillIntent>());
  if (!GameData::Multiplayer()) {
    // Bought hearts are spent before the mount's own.
    const int aboveMount = CurrentHealth - GameData::Mount()->info->mountHealth;
    // With a mount of 3 hearts, 5 left means 2 bought ones remain; at 3 or fewer the count is 0.
    GameData::SetHeartsBought(std::max(0, std::min(aboveMount, MaxHealth)));
  }
  ShowHearts();
}

void PlayerHealth::SetHealth(int current, int max) {
  if (current != kUnchanged) CurrentHealth = current;
  if (max != kUnchanged) MaxHealth = max;
  ShowHearts();
}

void PlayerHealth::ShowHearts() const {
  if (Get<PlayerNetControl>()->IsLocal()) HeartsShown->Raise(CurrentHealth);
}

void PlayerHealth::ReportDeath() const {
  if (!GameData::Multiplayer()) {
    return FirebaseHelper::PlayerKilled(Position(),
                                        "single_" + GameData::CurrentLevel()->levelName);
  }
  FirebaseHelper::PlayerKilled(Position(), "multiplayer_" + GameData::MatchLevel().Name);
  MatchLink& match = Use<MatchLink>();
  // A local character's death goes to the server; a remote one's adds a kill here if the local
  // player struck last. Dying by one's own bomb takes the first branch and so adds none.
  if (const Ref<PlayerNetControl> net = Get<PlayerNetControl>(); net->IsLocal()) {
    // Out of play, its match is over: the server has had its result.
    if (!Immortal) net->SendIamDead(LastPlayerWhoDidDamageToMe);
  } else if (LastPlayerWhoDidDamageToMe == match.LocalId()) {
    match.AddKill();
  }
}

}  // namespace ember
