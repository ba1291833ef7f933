/*
 * Boots the real game for a test and leaves it in an empty scene. The constructor goes through
 * `Restart`, so a first start and a later one take the same steps.
 */
#include "support/game_test.h"

#include "game_state/startup/scenes.h"

namespace ember {

GameTest::GameTest() { Restart(); }

void GameTest::Restart() {
  // The old engine must quit before `emplace` destroys it; on the first call there is none.
  if (engine) engine->Quit();
  BootGame(engine.emplace(engineSettings), settings);
  Frames();
  Use<World>().RunPendingStarts();
  // Asked for last, this takes the place of "preload".
  Use<World>().RegisterScene(Scenes::EMPTY, [](SceneBuilder&) {});
  Enter(Scenes::EMPTY);
}

void GameTest::Enter(std::string_view scene) {
  LoadScene(scene);
  Frames(2);
}

void GameTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(1.0 / fps);
}

void GameTest::BecomeKnownPlayer(int mountId) {
  const Ref<MountCardContent> mount = Catalogue().FindMount(mountId);
  mount->info->Settings().SetAvailable(true);
  mount->info->Settings().SetBought(true);
  GameData::SetMount(mount);
  GameData::Character()->info->Settings().SetBought(true);
  GameData::SetPlayerName("Tess");
}

}  // namespace ember
