#pragma once

#include <optional>

#include "content/game.h"
#include "game_state/catalogue/content_dictionary.h"
#include "game_state/game_data.h"
#include "game_state/startup/scenes.h"
#include "platform/core/world.h"
#include "platform/storage/files.h"

namespace ember::fuzz {

// The real game on a data folder of its own and the virtual clock, for targets that need whole
// scenes. It waits in an empty scene, as a returning player who owns the first mount.
class BootedGame {
 public:
  static constexpr int kFps = 30;

  BootedGame() { Boot(); }

  // Quits, and boots again over the same save.
  void Boot() {
    if (_engine) _engine->Quit();
    BootGame(_engine.emplace(
                 EngineSettings{.date = std::chrono::sys_days{std::chrono::year{2025} / 6 / 15}}),
             {.dataFolder = _folder.Path()});
    Frames(1);
    Use<World>().RunPendingStarts();
    Use<World>().RegisterScene(Scenes::EMPTY, [](SceneBuilder&) {});
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame(1.0 / kFps);
  }
  void Frame(double seconds) { _engine->RunFrame(seconds); }
  void Enter(std::string_view scene, int frames = 2) {
    LoadScene(scene);
    Frames(frames);
  }

  static void BecomeKnownPlayer() {
    const Ref<MountCardContent> mount = ContentDictionary::Instance->FindMount(0);
    mount->info->Settings().SetAvailable(true);
    mount->info->Settings().SetBought(true);
    GameData::SetMount(mount);
    GameData::Character()->info->Settings().SetBought(true);
    GameData::SetPlayerName("Fuzz");
  }

 private:
  TemporaryFolder _folder;
  std::optional<Engine> _engine;
};

}  // namespace ember::fuzz
