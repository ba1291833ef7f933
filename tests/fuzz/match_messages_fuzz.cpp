// The game server's messages in a running match: the real game, booted once, plays a fresh
// online match for each input on a small arena, and the input is what the server says in it.

#include <deque>

#include "booted_game.h"
#include "fuzz_support.h"
#include "game_state/grid/consts.h"
#include "level_play/player/player_net_control.h"
#include "online/match/prepare_net_game.h"

namespace ember::fuzz {
namespace {

constexpr int kPlayers = 4;
constexpr float kCountdown = 3.7f;
constexpr float kFarAway = 3e38f;
const LevelMap kArena{{"0", "0", "0", "0", "0", "0", "0"},
                      {"0", "P", "2", "4", "2", "P", "0"},
                      {"0", "2", "0", "2", "0", "2", "0"},
                      {"0", "P", "2", "2", "2", "P", "0"},
                      {"0", "0", "0", "0", "0", "0", "0"}};

// The game, with the server's side of the match manager's wire.
class Game : public BootedGame {
 public:
  Game() {
    Enter(Scenes::EMPTY);
    BecomeKnownPlayer();
    PrepareNetGame::Wire& wire = PrepareNetGame::Instance->wire;
    wire.take = [this]() -> std::optional<Message> {
      if (_incoming.empty()) return std::nullopt;
      Message first = std::move(_incoming.front());
      _incoming.pop_front();
      return first;
    };
    wire.takeState = [] { return std::optional<ClientState>(); };
    wire.send = [](const Message&) {};
  }

  // Up to the end of the countdown, with the local player as number 1.
  void StartMatch() {
    GameData::SetCurrentMultiplayerLevel(
        MultiplayerLevelInfo{.Name = "fuzz arena", .Content = LevelContentData{.map = kArena}});
    GameData::SetMultiplayer(true);
    _incoming.push_back({MessageType::ID, MsgIntWrapper{1}});
    for (int id = 2; id <= kPlayers; ++id) {
      _incoming.push_back(
          {MessageType::PlayerInfo, MsgPlayerInfo{.PlGuid = "guid", .ID = id, .Name = "Rival"}});
    }
    _incoming.push_back({MessageType::StartGame, nullptr});
    Frames(3);
    Frames(static_cast<int>(kCountdown * kFps));
    FUZZ_CHECK(ActiveScene() == Scenes::MULTIPLAYER_SCENE);
    for (int id = 1; id <= kPlayers; ++id) FUZZ_CHECK(ExtUtils::FindCharacterByID(id));
  }

  void EndMatch() {
    PrepareNetGame::ResetMultiplayerStuff();
    GameData::SetMultiplayer(false);
    _incoming.clear();
    Enter(Scenes::EMPTY);
  }

  void Say(Message message) { _incoming.push_back(std::move(message)); }

 private:
  std::deque<Message> _incoming;
};

// Numbers that mostly fit the match: players around 1 to 4, cells and places around the arena.
int Small(Script& script) { return static_cast<std::int8_t>(script.Byte()) % 8; }
float Place(Script& script) {
  const auto byte = static_cast<std::int8_t>(script.Byte());
  return byte == INT8_MAX ? kFarAway : byte * Consts::Step / 8;
}

NullableList<int> Cells(Script& script) {
  NullableList<int> cells{};
  for (int count = script.Byte() % 6; count > 0; --count) cells.push_back(Small(script));
  return cells;
}

Message NextMessage(Script& script) {
  const auto type = MessageType{script.Byte() % 17};
  using enum MessageType;
  switch (type) {
    case ID:
      return {type, MsgIntWrapper{Small(script)}};
    case PlayerInfo:
      return {type, MsgPlayerInfo{.PlGuid = "guid",
                                  .ID = Small(script),
                                  .Name = "Newcomer",
                                  .CurrentMountID = Small(script),
                                  .CurrentCharacterID = Small(script),
                                  .SpawnID = Small(script)}};
    case Update:
      return {type, MsgUpdate{.ID = Small(script),
                              .X = Place(script),
                              .Y = Place(script),
                              .Z = 0,
                              .V = Place(script),
                              .D = Small(script)}};
    case ThrowBomb:
      return {type, MsgThrowBomb{.ID = Small(script), .X = Place(script), .Y = Place(script)}};
    case DamageToPlayer:
      return {type, MsgDamageToPlayer{.Id1 = Small(script), .Id2 = Small(script)}};
    case PlayerDisconnected:
      return {type, MsgPlayerDisconnected{.ID = Small(script)}};
    case BonusSpawn:
      return {type, MsgBonusSpawn{.X = Small(script), .Y = Small(script), .B = Small(script)}};
    case PLayerIsDead:
      return {type, MsgPlayerIsDead{.KillerID = Small(script), .DeadID = Small(script)}};
    case GameFinished:
      return {type, MsgGameFinished{.WinnerID = Small(script)}};
    case PickBonus:
      return {type,
              MsgPickUpBonus{.PlayerID = Small(script), .X = Small(script), .Y = Small(script)}};
    case GameTimer:
      return {type, MsgGameTimer{.T = Small(script) * 20}};
    case ApocalypceBombs:
      return {type, MsgApocalypceBombs{.X = Cells(script), .Y = Cells(script)}};
    default: {
      // Any text at all as the payload of any kind.
      const int kind = script.Byte() % 17;
      try {
        return Message::UnpackFromString(
            fmt::format(R"({{"MsgType":{},"Msg":{}}})", kind, script.Piece(200)));
      } catch (const std::exception&) {
        return {Empty, nullptr};
      }
    }
  }
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember::fuzz;
  Quiet();
  static Game game;
  game.StartMatch();
  Script script(View(data, size));
  while (script.More()) {
    const std::uint8_t op = script.Byte();
    if (op % 4 == 0) {
      game.Frames(op / 4 % 16);
    } else {
      game.Say(NextMessage(script));
    }
  }
  game.Frames(2);
  game.EndMatch();
  return 0;
}
