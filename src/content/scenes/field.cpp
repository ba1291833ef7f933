#include "content/scenes/field.h"

#include "content/templates/field_parts.h"
#include "content/templates/landmarks.h"
#include "content/tuning.h"
#include "game_state/grid/consts.h"
#include "level_play/field/level_camera.h"
#include "level_play/field/level_controller.h"
#include "level_play/field/level_skins.h"
#include "level_play/navigation/navigation.h"
#include "platform/animation/figure.h"
#include "platform/graphics/camera.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

// The rows that the backdrop covers at its own size, in a window of any shape.
constexpr float kBackdropCells = 7.6f;

GameObject& AddWeather(GameObject& backdrop, std::string_view figure) {
  GameObject& weather = backdrop.AddChild("weather");
  weather.SetActive(false);
  AddFigure(weather, figure);
  return weather;
}

void AddBackdrop(GameObject& camera, float cellsHigh) {
  GameObject& backdrop = camera.AddChild("backdrop");
  backdrop.SetLocalScale(cellsHigh / kBackdropCells);
  auto& switcher = backdrop.Add<BackgroundSwitcher>();
  switcher.BackgroundRenderer = backdrop.Add<SpriteRenderer>(Sprite{}, FieldOrder::kBackdrop);
  std::ranges::transform(kStyleNames, switcher.BackgroundImages.begin(),
                         [](auto style) { return Sprite(fmt::format("backdrops/{}", style)); });
  switcher.SnowEff = AddWeather(backdrop, "effects/snow");
  switcher.AshEff = AddWeather(backdrop, "effects/ash");
}

Template CameraTemplate(float cellsHigh) {
  return {"camera", [cellsHigh](GameObject& object) {
            const Tuning tuning("field/camera");
            object.Add<Camera>().viewHeight = cellsHigh * Consts::Step;
            object.Add<CameraShake>();
            auto& follow = object.Add<camer_move>();
            follow.Offset = tuning.Float("lookAhead");
            follow.smoothrate = tuning.Float("followRate");
            AddBackdrop(object, cellsHigh);
          }};
}

}  // namespace

void AddField(SceneBuilder& scene, float cellsHigh) {
  auto& field = scene.Add("field").Add<levelController>();
  field.Camera = CameraTemplate(cellsHigh);
  field.start_point = StartMarkerTemplate();
  field.spacing = Consts::Step;

  GameObject& navigation = scene.Add("navigation");
  navigation.Add<Navigation>();
  navigation.Add<Canvas>();
  navigation.Add<NavigationDebugView>();
}

}  // namespace ember
