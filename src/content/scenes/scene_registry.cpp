#include "content/scenes/scene_registry.h"

#include "content/scenes/level_scene.h"
#include "content/scenes/startup_scenes.h"
#include "game_state/startup/scenes.h"

namespace ember {

void RegisterScenes(World& world, const GameSettings& settings) {
  world.RegisterScene(Scenes::PREPRELOAD, FirstScene(settings));
  world.RegisterScene(Scenes::PRELOAD, BuildPreloadScene);
  world.RegisterScene(Scenes::LEVEL, BuildLevelScene);
}

}  // namespace ember
