#include "content/scenes/level_scene.h"

#include "content/scenes/field.h"
#include "content/tuning.h"
#include "game_state/tags.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

void AddBombButton(SceneBuilder& scene) {
  GameObject& controls = scene.Add("controls");
  controls.Add<Canvas>();
  GameObject& object = controls.AddChild("bomb");
  object.SetTag(Tags::BUTTON_BOMB);
  object.Add<Rect>(Anchor::kBottomRight, Vec2{-130, -130}, Vec2{160});
  auto& button = object.Add<Button>();
  button.firesOnPress = true;
  button.shortcut = Controls::kBomb;
}

}  // namespace

void BuildLevelScene(SceneBuilder& scene) {
  AddField(scene, Tuning("field/camera").Float("cellsHigh"));
  AddBombButton(scene);
}

}  // namespace ember
