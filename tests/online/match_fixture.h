#pragma once

#include <deque>

#include "game_state/startup/scenes.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "support/level_test.h"

namespace ember {

// The game server's side of the manager's wire: what the test queues, and what the game sends.
struct FakeServer {
  std::deque<Message> incoming;
  std::deque<ClientState> states;
  std::vector<Message> sent;

  template <class Record>
  void Queue(MessageType type, const Record& record) {
    incoming.push_back({type, record});
  }
  std::vector<Message> Sent(MessageType type) const {
    std::vector<Message> found;
    std::ranges::copy_if(sent, std::back_inserter(found),
                         [type](const Message& message) { return message.MsgType == type; });
    return found;
  }
};

// The real match scene on a map made from rows, as `LevelTest` makes them, with the game server
// played by the test.
class MatchTest : public LevelTest {
 protected:
  static constexpr float kCountdown = 3;
  static constexpr float kSpawn = 0.7f;

  MatchTest() {
    BecomeKnownPlayer();
    PrepareNetGame::Wire& wire = Manager().wire;
    wire.take = [this]() -> std::optional<Message> { return TakeFirst(server.incoming); };
    wire.takeState = [this]() -> std::optional<ClientState> { return TakeFirst(server.states); };
    wire.send = [this](const Message& message) { server.sent.push_back(message); };
  }
  ~MatchTest() override { Manager().wire = {}; }

  static PrepareNetGame& Manager() { return *PrepareNetGame::Instance; }
  static MultiplayerGameController& Match() { return *MultiplayerGameController::Instance; }
  static VictoryDeathScreenMultiplayer& Results() {
    return *FindOfType<VictoryDeathScreenMultiplayer>();
  }
  // "victory", "defeat" or nothing.
  static std::string ResultShown() {
    if (!Results().panel->ActiveSelf()) return "";
    return Results().victoryScreen->ActiveSelf() ? "victory" : "defeat";
  }

  static void SetMap(const Rows& rows) {
    GameData::SetCurrentMultiplayerLevel(MultiplayerLevelInfo{
        .Name = "test arena", .Content = LevelContentData{.map = MapOf(rows)}});
  }

  // Up to the countdown's first second.
  void StartBotsMatch(const Rows& rows) {
    SetMap(rows);
    GameData::SetMultiplayer(true);
    Manager().StartGameWithBots();
    Frames(2);
  }

  // The server's side of a search: the local number, the others' cards and the start.
  void StartOnlineMatch(const Rows& rows, int localId, int players) {
    SetMap(rows);
    GameData::SetMultiplayer(true);
    server.Queue(MessageType::ID, MsgIntWrapper{localId});
    for (int id = 1; id <= players; ++id) {
      if (id != localId) server.Queue(MessageType::PlayerInfo, Card(id));
    }
    server.incoming.push_back({MessageType::StartGame, nullptr});
    Frames(3);
  }

  static MsgPlayerInfo Card(int id) {
    return {.PlGuid = "guid", .ID = id, .Name = fmt::format("Rival {}", id), .Rating = 100 * id};
  }

  void PassCountdown() { Wait(kCountdown + kSpawn); }

  // False if it still doesn't hold after that many seconds.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * static_cast<float>(fps)); ++frame) {
      if (done()) return true;
      Frames();
    }
    return done();
  }

  FakeServer server;

 private:
  template <class T>
  static std::optional<T> TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
  }
};

}  // namespace ember
