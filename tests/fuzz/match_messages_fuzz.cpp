// The game server's messages in a running match: the real game, booted once, plays a fresh
// online match for each input on a small arena, and the input is what the server says in it.
// Then one way out that a player always has must still lead to a result or to the menu.

#include <deque>

#include "booted_game.h"
#include "fuzz_support.h"
#include "game_state/grid/consts.h"
#include "level_play/player/character_control.h"
#include "level_play/player/player_net_control.h"
#include "online/client/my_client.h"
#include "online/match/delay_before_game_start.h"
#include "online/match/multiplayer_game_controller.h"
#include "online/match/prepare_net_game.h"
#include "online/match/victory_death_screen_multiplayer.h"
#include "screens/hud/pause_menu.h"

namespace ember::fuzz {
namespace {

constexpr int kPlayers = 4;
constexpr int kLocalId = 1;
// The longest frame that the engine plays whole: a game second costs ten frames.
constexpr double kFrame = 0.1;
constexpr int kLoadFrames = 4;
// The riders appear a moment after the start.
constexpr int kAppearFrames = 10;
// Enough for any ending, with room to spare.
constexpr int kEndingFrames = 20;
constexpr float kFarAway = 3e38f;
const LevelMap kArena{{"0", "0", "0", "0", "0", "0", "0"},
                      {"0", "P", "2", "4", "2", "P", "0"},
                      {"0", "2", "0", "2", "0", "2", "0"},
                      {"0", "P", "2", "2", "2", "P", "0"},
                      {"0", "0", "0", "0", "0", "0", "0"}};

// What a player or the server does to end a match, whatever happened in it.
enum class Ending { LocalDeath, GameFinished, Leaving };

// The game, with the server's side of the match manager's wire.
class Game : public BootedGame {
 public:
  Game() {
    Enter(Scenes::EMPTY);
    BecomeKnownPlayer();
    // Only whether the way out gets there is at stake, not the menu itself.
    Use<World>().RegisterScene(Scenes::MENU, [](SceneBuilder&) {});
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

  void Play(double seconds) {
    for (; seconds > 0; seconds -= kFrame) Frame(std::min(seconds, kFrame));
  }

  // Up to the start of play, with the local player as number 1. The countdown and the wait for
  // the defeat page are cut short: the input begins in play, and a death's page comes at once.
  void StartMatch() {
    GameData::SetCurrentMultiplayerLevel(
        MultiplayerLevelInfo{.Name = "fuzz arena", .Content = LevelContentData{.map = kArena}});
    GameData::SetMultiplayer(true);
    _incoming.push_back({MessageType::ID, MsgIntWrapper{kLocalId}});
    for (int id = kLocalId + 1; id <= kPlayers; ++id) {
      _incoming.push_back(
          {MessageType::PlayerInfo, MsgPlayerInfo{.PlGuid = "guid", .ID = id, .Name = "Rival"}});
    }
    _incoming.push_back({MessageType::StartGame, nullptr});
    for (int frame = 0; frame < kLoadFrames && !FindOfType<DelayBeforeGameStart>(); ++frame) {
      Step();
    }
    const Ref<DelayBeforeGameStart> countdown = FindOfType<DelayBeforeGameStart>();
    FUZZ_CHECK(countdown && ActiveScene() == Scenes::MULTIPLAYER_SCENE);
    countdown->Delay = 0;
    // A defeat's page then follows its death within a frame.
    MultiplayerGameController::Instance->DelayBeforeDeath = kFrame;
    for (int frame = 0; frame < kAppearFrames && !AllThere(); ++frame) Step();
    FUZZ_CHECK(AllThere());
    _results = FindOfType<VictoryDeathScreenMultiplayer>();
  }

  void Say(Message message) { _incoming.push_back(std::move(message)); }

  // Whatever the server said, the match must not strand the player.
  void End(Ending ending) {
    switch (ending) {
      case Ending::LocalDeath:
        if (const Ref<GameObject> rider = MyClient::MyCharacter) {
          if (const auto control = rider->Get<CharacterControl>(); !control->IsDead()) {
            control->Kill();
            break;
          }
        }
        // Without a rider to lose, only the server can end it.
        [[fallthrough]];
      case Ending::GameFinished:
        // The server sends it to the winner alone, with -1 for a draw.
        Say({MessageType::GameFinished, MsgGameFinished{.WinnerID = kLocalId}});
        break;
      case Ending::Leaving:
        if (const Ref<pause> menu = FindOfType<pause>()) menu->menu();
        break;
    }
    for (int frame = 0; frame < kEndingFrames && !Over(); ++frame) Step();
    FUZZ_CHECK(Over());
  }

  void Reset() {
    PrepareNetGame::ResetMultiplayerStuff();
    GameData::SetMultiplayer(false);
    _incoming.clear();
    Enter(Scenes::EMPTY);
  }

 private:
  static bool AllThere() {
    for (int id = 1; id <= kPlayers; ++id) {
      if (!ExtUtils::FindCharacterByID(id)) return false;
    }
    return !GameData::Pause();
  }

  bool Over() const {
    return ActiveScene() == Scenes::MENU || (_results && _results->panel->ActiveSelf());
  }

  void Step() { Frame(kFrame); }

  std::deque<Message> _incoming;
  Ref<VictoryDeathScreenMultiplayer> _results;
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
      game.Play(op / 4 % 16 / 30.0);
    } else {
      game.Say(NextMessage(script));
    }
  }
  game.Play(2 * kFrame);
  game.End(static_cast<Ending>(size > 0 ? data[size - 1] % 3 : 0));
  game.Reset();
  return 0;
}
