// A map as the resource server might send one, played: the real game builds its field and runs
// a few seconds of a match against three bots on it, whatever its rows and cells hold.

#include "booted_game.h"
#include "fuzz_support.h"
#include "online/match/prepare_net_game.h"

namespace ember::fuzz {
namespace {

// Past the countdown, and long enough for the bots to lay a bomb or two.
constexpr float kSecondsPlayed = 6;

class Game : public BootedGame {
 public:
  Game() {
    Enter(Scenes::EMPTY);
    BecomeKnownPlayer();
  }

  void Play(LevelContentData map) {
    GameData::SetCurrentMultiplayerLevel(
        MultiplayerLevelInfo{.Name = "fuzz map", .Content = std::move(map)});
    GameData::SetMultiplayer(true);
    PrepareNetGame::Instance->StartGameWithBots();
    Frames(static_cast<int>(kSecondsPlayed * kFps));
    PrepareNetGame::LeaveMatch();
    GameData::SetMultiplayer(false);
    Enter(Scenes::EMPTY);
  }
};

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace ember;
  fuzz::Quiet();
  static fuzz::Game game;
  LevelContentData map;
  try {
    map = LevelContentData::Parse(fuzz::View(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  game.Play(std::move(map));
  return 0;
}
