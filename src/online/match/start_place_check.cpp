/*
 * Gives the field one frame, then looks for a start place that carries the local player's number,
 * and failing that logs why and goes back to the menu.
 */
#include "online/match/start_place_check.h"

#include "game_state/game_data.h"
#include "level_play/field/level_controller.h"
#include "level_play/player/player_spawn.h"
#include "online/client/my_client.h"
#include "online/matchmaking/connection_checker.h"

namespace ember {

Routine StartPlaceCheck::Check() {
  co_await NextFrame{};
  const int local = MyClient::ID;
  const auto mine = [local](const Ref<InstantiatePlayers>& place) {
    return place->SpawnID == local;
  };
  const bool built = levelController::IsMapReady();
  // Places count only on a built map, so past this line a true `built` means that the place is
  // missing, a false one the map.
  if (built && std::ranges::any_of(FindAllOfType<InstantiatePlayers>(), mine)) co_return;
  const auto& level = GameData::CurrentMultiplayerLevel();
  const std::string name = level ? level->Name : "";
  if (built) {
    Log::Error("The match map '{}' has no start place for player {}: back to the menu", name,
               local);
  } else {
    Log::Error("The match map '{}' was not built: back to the menu", name);
  }
  WaitingPlayersController::GoBack();
}

}  // namespace ember
