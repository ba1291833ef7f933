#include "online/matchmaking/matchmaking_client.h"

namespace ember {

void MatchmakingClient::GetUpdatedStatistics() {}

void MatchmakingClient::GetUpdatedStatistics(std::function<void()>) {}

void MatchmakingClient::SendQuickMatchStatistics(const MMContainer::PlayerStatsQuick&) {}

void MatchmakingClient::ConnectToServer() {}

void MatchmakingClient::ConnectToCreatedRoom() {}

void MatchmakingClient::StopTimerForGameWithBots() {}

void MatchmakingClient::GameWithBots() {}

void MatchmakingClient::SetupLevel(const std::string&) {}

}  // namespace ember
