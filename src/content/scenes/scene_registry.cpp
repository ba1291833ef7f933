/*
 * Ties scene names to the functions that build them. The builders are handed to the world and not
 * called here, so registering a scene creates none of its objects. One builder serves every
 * campaign level and another every match, so what tells these apart has to come from elsewhere.
 */
#include "content/scenes/scene_registry.h"

#include "content/online_object.h"
#include "content/scenes/level_scene.h"
#include "content/scenes/match_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/startup_scenes.h"
#include "game_state/startup/scenes.h"

namespace ember {

void RegisterScenes(World& world, const GameSettings& settings) {
  // FirstScene is the exception: it is called at once with the settings, and what it returns is
  // registered as the builder.
  world.RegisterScene(Scenes::PREPRELOAD, FirstScene(settings));
  world.RegisterScene(Scenes::PRELOAD, BuildPreloadScene);
  world.RegisterScene(Scenes::FIRST_CHARACTER_SELECTION, BuildFirstRiderScene);
  world.RegisterScene(Scenes::FIRST_MOUNT_SELECTION, BuildFirstMountScene);
  world.RegisterScene(Scenes::MENU, BuildMainMenuScene);
  world.RegisterScene(Scenes::LEVEL_SELECTION, BuildLevelMapScene);
  world.RegisterScene(Scenes::MOUNT_SCREEN, BuildMountScene);
  world.RegisterScene(Scenes::CHARACTER_SCREEN, BuildRiderScene);
  world.RegisterScene(Scenes::SHOP, BuildShopScene);
  world.RegisterScene(Scenes::LEVEL_SKIN_SELECTION, BuildMatchSetupScene);
  world.RegisterScene(Scenes::LEVEL, BuildLevelScene);
  world.RegisterScene(Scenes::WAITING_PLAYERS, BuildWaitingPlayersScene);
  world.RegisterScene(Scenes::MULTIPLAYER_SCENE, BuildMatchScene);
}

}  // namespace ember
