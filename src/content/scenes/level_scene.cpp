/*
 * Joins the field and the level's screens, and prepares the backdrop ahead with the same row
 * count, since both read it through one function.
 */
#include "content/scenes/level_scene.h"

#include "content/hud/level_screens.h"
#include "content/scenes/field.h"
#include "content/tuning.h"

namespace ember {

namespace {

float CellsHigh() { return Tuning("field/camera").Float("cellsHigh"); }

}  // namespace

void BuildLevelScene(SceneBuilder& scene) {
  AddField(scene, CellsHigh());
  AddLevelScreens(scene);
}

void AddLevelAhead(GameObject& object, std::string_view style) {
  AddBackdropAhead(object, CellsHigh(), style);
}

}  // namespace ember
