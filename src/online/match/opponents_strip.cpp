/*
 * Fills the strip from the match's cards once at the start, then refreshes it at a fixed interval.
 * Deaths are found by looking through the characters in the scene, while departures come as an
 * event. Both only raise flags on a place, and UpdateView turns the flags into grey images and
 * icons. The flags are never lowered here, so a mark stays even after the character is gone from
 * the scene.
 */
#include "online/match/opponents_strip.h"

#include "enemies_ai/bots/bot_control.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/tags.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_net_control.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"

namespace ember {
namespace {

constexpr Color kDark{0.7f, 0.7f, 0.7f, 1};

void Tint(const Ref<Image>& image, Color color) {
  if (image) image->color = color;
}

// A bot's card carries the local player's name, so a bot goes by its rider's.
std::string NameOf(const MsgPlayerInfo& card, const CharacterCardContent* rider) {
  if (MultiplayerGameController::GameWithBots && rider) return rider->info->characterName;
  return card.Name;
}

}  // namespace

void PlayersRatingUI::PlayerUI::SetDark() const { SetColor(kDark); }

void PlayersRatingUI::PlayerUI::SetColor(Color color) const {
  for (const Ref<Image>& image :
       {Avatar, Rank.Rank, Rank.BigStar, Rank.LeftSmallStar, Rank.RightSmallStar}) {
    Tint(image, color);
  }
}

void PlayersRatingUI::Start() {
  Fill();
  // Subscribed after Fill, so a departure finds its place already filled.
  PrepareNetGame::OnPlayerDisconnected->Subscribe(
      *this, [this](const MsgPlayerInfo& card) { PlayerLeft(card); });
  StartRoutine(UpdateView());
}

void PlayersRatingUI::Fill() {
  // Every place is hidden first, so those that get no card stay out of sight.
  for (PlayerUI& slot : Players) {
    if (slot.root) slot.root->SetActive(false);
  }
  if (!PrepareNetGame::Instance) return;
  auto slot = Players.begin();
  for (const auto& [id, card] : PrepareNetGame::Instance->PlInfo) {
    // The local player's own card is in the table too, but the strip is for the others.
    if (card.ID == MyClient::ID) continue;
    // Cards beyond the last place are left out.
    if (slot == Players.end()) return;
    const Ref<CharacterCardContent> rider =
        ContentDictionary::Instance->FindCharacterOrDefault(card.CurrentCharacterID);
    SetRank(*slot, card.Rating);
    if (slot->Avatar && rider) slot->Avatar->sprite = rider->smallAvatar;
    if (slot->Name) slot->Name->SetValue(NameOf(card, rider.Get()));
    slot->ID = card.ID;
    for (const auto& mark : {slot->DeadIcon, slot->DisconnectedIcon}) {
      if (mark) mark->SetActive(false);
    }
    if (slot->root) slot->root->SetActive(true);
    ++slot;
  }
}

PlayersRatingUI::PlayerUI* PlayersRatingUI::Slot(int id) {
  const auto found = std::ranges::find_if(Players, [id](const PlayerUI& slot) {
    // An unfilled place still has the ID 0, so only visible places may match.
    return slot.ID == id && slot.root && slot.root->ActiveSelf();
  });
  return found == Players.end() ? nullptr : &*found;
}

void PlayersRatingUI::CheckDeaths() {
  if (MultiplayerGameController::GameWithBots) {
    for (const Ref<GameObject>& enemy : FindAllWithTag(Tags::ENEMY)) {
      const Ref<BotControl> bot = enemy->Get<BotControl>();
      // Bots carry their own component and id, so they are searched apart from the networked
      // characters below.
      if (!bot || !bot->IsDead()) continue;
      if (PlayerUI* slot = Slot(bot->BotID)) slot->IsDead = true;
    }
    return;
  }
  for (const Ref<GameObject>& character : FindAllWithTag(Tags::CHARACTER)) {
    const Ref<PlayerNetControl> net = character->Get<PlayerNetControl>();
    const Ref<CharacterControl> control = character->Get<CharacterControl>();
    // The local character has the same tag and is skipped by its id.
    if (!net || !control || net->ID == MyClient::ID || !control->IsDead()) continue;
    if (PlayerUI* slot = Slot(net->ID)) slot->IsDead = true;
  }
}

void PlayersRatingUI::PlayerLeft(const MsgPlayerInfo& card) {
  PlayerUI* slot = Slot(card.ID);
  // A player who died first and left later keeps the mark of death and gets no second one.
  if (slot && !slot->IsDead) slot->IsDisconnected = true;
}

Routine PlayersRatingUI::UpdateView() {
  while (true) {
    // Looks for deaths before drawing, so a death found now shows in this pass; a departure shows
    // at the next one, at most about 0.2 seconds later.
    CheckDeaths();
    for (const PlayerUI& slot : Players) {
      if (slot.IsDead || slot.IsDisconnected) slot.SetDark();
      if (slot.IsDead && slot.DeadIcon) slot.DeadIcon->SetActive(true);
      if (slot.IsDisconnected && slot.DisconnectedIcon) slot.DisconnectedIcon->SetActive(true);
    }
    co_await Seconds{kRefreshInterval};
  }
}

}  // namespace ember
