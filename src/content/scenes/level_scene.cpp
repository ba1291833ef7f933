#include "content/scenes/level_scene.h"

#include "content/hud/level_screens.h"
#include "content/scenes/field.h"
#include "content/tuning.h"

namespace ember {

void BuildLevelScene(SceneBuilder& scene) {
  AddField(scene, Tuning("field/camera").Float("cellsHigh"));
  AddLevelScreens(scene);
}

}  // namespace ember
