#include "online/match/prepare_net_game.h"

namespace ember {

void PrepareNetGame::RunMultiplayerGame() {}

void PrepareNetGame::StartGameWithBots() {}

void PrepareNetGame::ResetMultiplayerStuff() {}

const MsgPlayerInfo* PrepareNetGame::GetPlayerInfo(int spawnID) const {
  const auto card = PlInfo.find(spawnID);
  return card == PlInfo.end() ? nullptr : &card->second;
}

}  // namespace ember
