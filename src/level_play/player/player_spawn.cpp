/*
 * Brings a character into the level at a spawn point, behind a short effect. `Start` picks the
 * template, from the saved mount in single play or from the match card otherwise; `Spawn` waits
 * and creates it; `Seat` then gives it its place in the match.
 */
#include "level_play/player/player_spawn.h"

#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "level_play/player/player_net_control.h"
#include "level_play/roles.h"

namespace ember {
namespace {

constexpr Vec3 kEffectOffset{0, 0.5f, 0};
constexpr float kEffectTime = 1.5f;
constexpr float kAppearDelay = 0.6f;

}  // namespace

void InstantiatePlayers::Start() {
  if (!GameData::Multiplayer()) return StartRoutine(Spawn(GameData::Mount()->mount, std::nullopt));

  const std::optional<MatchCard> card = Use<MatchLink>().Card(SpawnID);
  // A match may have fewer players than the map has spawn points; a point without a card stays
  // empty.
  if (!card) return Log::Debug("There is no player ID = {}", SpawnID);
  const Ref<MountCardContent> mount = ContentDictionary::Instance->FindMount(card->CurrentMountID);
  if (mount) StartRoutine(Spawn(SpawnsBot() ? BotPref : mount->mount, card));
}

bool InstantiatePlayers::SpawnsBot() const {
  // With bots, the one point that matches the local id still gets a real player's mount.
  return CurrentPlayMode() == PlayMode::WithBots && SpawnID != Use<MatchLink>().LocalId();
}

// The parameters are taken by value because the routine outlives the call in `Start` that made
// them.
Routine InstantiatePlayers::Spawn(Template source, std::optional<MatchCard> card) {
  if (!source) co_return;
  GameObject& effect = Object().AddChild(SpawnEff);
  effect.SetLocalPosition(kEffectOffset);
  Destroy(effect, kEffectTime);
  // The character appears after 0.6 of the effect's 1.5 seconds, so the effect covers it for
  // another 0.9.
  co_await Seconds{kAppearDelay};

  GameObject& character = Instantiate(source, Position());
  character.SetLocalScale(kCharacterScale);
  if (card) Seat(character, *card);
}

void InstantiatePlayers::Seat(GameObject& character, const MatchCard& card) const {
  MatchLink& match = Use<MatchLink>();
  // A bot gets its identity through its role and is done here; the local character and `ID` below
  // are set for players only.
  if (const Ref<IBot> bot = character.Get<IBot>()) {
    bot->SetIdentity(card.ID, card.CurrentMountID, card.CurrentCharacterID);
    return match.AddBot(character);
  }
  if (card.ID == match.LocalId()) match.SetLocalCharacter(character);
  character.Get<PlayerNetControl>()->ID = card.ID;
  Log::Debug("Multiplayer player instantiated. ID = {}", card.ID);
}

}  // namespace ember
