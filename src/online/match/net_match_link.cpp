/*
 * Translates the field's questions and events into calls on the match manager, the controller and
 * the client. Questions are answered from their present state, and nothing is kept here. Events
 * become messages that go out through PrepareNetGame::Send, which drops them while there is no
 * manager.
 */
#include "online/match/net_match_link.h"

#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"

namespace ember {
namespace {

constexpr float kMillisecond = 0.001f;

}  // namespace

int NetMatchLink::LocalId() const { return MyClient::ID; }

bool NetMatchLink::WithBots() const { return MultiplayerGameController::GameWithBots; }

// Copies three fields out of the manager's card, so the caller holds nothing that points into its
// table. An unknown id and an absent manager both give an empty result.
std::optional<MatchCard> NetMatchLink::Card(int id) const {
  const MsgPlayerInfo* card =
      PrepareNetGame::Instance ? PrepareNetGame::Instance->GetPlayerInfo(id) : nullptr;
  if (!card) return std::nullopt;
  return MatchCard{.ID = card->ID,
                   .CurrentMountID = card->CurrentMountID,
                   .CurrentCharacterID = card->CurrentCharacterID};
}

// The client counts in milliseconds: 80 becomes 0.08 seconds.
float NetMatchLink::RoundTripSeconds() const { return MyClient::RTT() * kMillisecond; }

Ref<GameObject> NetMatchLink::LocalCharacter() const { return MyClient::MyCharacter; }

void NetMatchLink::SetLocalCharacter(GameObject& character) { MyClient::MyCharacter = character; }

// The controller's victory test watches this list, so a bot left out of it would not hold the
// victory back.
void NetMatchLink::AddBot(GameObject& bot) { MultiplayerGameController::Bots->emplace_back(bot); }

void NetMatchLink::AddKill() {
  if (MultiplayerGameController::Instance) ++MultiplayerGameController::Instance->Kills;
}

// Sent under the local id. The direction travels as a plain number, which the receiver checks
// against the enum's range before casting it back.
void NetMatchLink::SendUpdate(const Vec3& position, float speed, ViewDirection direction) {
  PrepareNetGame::Send(MessageType::Update, MsgUpdate{.ID = MyClient::ID,
                                                      .X = position.x,
                                                      .Y = position.y,
                                                      .Z = position.z,
                                                      .V = speed,
                                                      .D = static_cast<int>(direction)});
}

void NetMatchLink::SendThrowBomb(const Vec3& position) {
  PrepareNetGame::Send(
      MessageType::ThrowBomb,
      MsgThrowBomb{.ID = MyClient::ID, .X = position.x, .Y = position.y, .Z = position.z});
}

// Id1 is the source and Id2 the victim; the receiver looks up the character by Id2, so swapping
// them would hurt the wrong one.
void NetMatchLink::SendDamage(int sourceId, int victimId) {
  PrepareNetGame::Send(MessageType::DamageToPlayer,
                       MsgDamageToPlayer{.Id1 = sourceId, .Id2 = victimId});
}

void NetMatchLink::SendDeath(int killerId, int deadId) {
  PrepareNetGame::Send(MessageType::PLayerIsDead,
                       MsgPlayerIsDead{.KillerID = killerId, .DeadID = deadId});
}

void NetMatchLink::SendPickBonus(int playerId, NavigationCell cell) {
  PrepareNetGame::Send(MessageType::PickBonus,
                       MsgPickUpBonus{.PlayerID = playerId, .X = cell.x, .Y = cell.y});
}

void NetMatchLink::SendBonusSpawn(NavigationCell cell, int row) {
  PrepareNetGame::SendBonusSpawn(cell, row);
}

}  // namespace ember
