#pragma once

#include <mutex>
#include <thread>

#include "stand_in_servers/game_room.h"

namespace ember {

// Runs every room on one thread of its own. Safe to call from any other.
class GameServer {
 public:
  explicit GameServer(const StandInSettings& settings);

  // A place in a waiting room of the kind asked for, or else in a new one on the map `mapId`.
  MMContainer::Room FindRoom(const MMContainer::FindGame& request, int mapId);
  // The results of the rating matches that the player has finished, oldest first: true for a win.
  std::vector<bool> RatedResults(const std::string& guid);
  // Each time a winner spoke of its own hit or death after it was told of its victory, in any
  // room so far.
  std::vector<std::string> ReportsAfterVictory();
  void Impair(const Impairment& impairment);
  // Closes every room without a word to its players.
  void Crash();

 private:
  void Run(const std::stop_token& stop);
  void Rate(GameRoom& room);

  const StandInSettings& _settings;
  std::mutex _mutex;
  RandomGenerator _random;
  Impairment _impairment;
  // Shared, so that a room's socket stays open while the thread waits on it unlocked.
  std::vector<std::shared_ptr<GameRoom>> _rooms;
  std::map<std::string, std::vector<bool>> _ratedResults;  // By player id.
  std::vector<std::string> _reportsAfterVictory;
  std::jthread _thread;
};

}  // namespace ember
