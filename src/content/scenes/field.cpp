/*
 * Sets up the level controller, the land and the navigation grid, and gives the controller a
 * template for the camera, which carries the weather. One row count sets both the camera's view
 * height and the scale of the weather. The land belongs to the scene, while the switcher that
 * changes its picture travels under the camera. The backdrop can also be prepared ahead, with the
 * same picture name and view height as the field itself uses.
 */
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
#include "platform/graphics/drawings_ahead.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

// The rows that the weather covers at its own size, in a window of any shape.
constexpr float kWeatherCells = 7.6f;

// The switcher and the preparation ahead both name their drawing through this function, so the two
// cannot drift apart.
Sprite Backdrop(std::string_view style) { return Sprite(fmt::format("backdrops/{}", style)); }

GameObject& AddWeather(GameObject& backdrop, std::string_view figure) {
  GameObject& weather = backdrop.AddChild("weather");
  weather.SetActive(false);
  AddFigure(weather, figure);
  return weather;
}

// The weather travels with the camera; the land lies still under the field.
void AddBackdrop(GameObject& camera, float cellsHigh, Ref<SpriteRenderer> land) {
  GameObject& backdrop = camera.AddChild("backdrop");
  // The weather is drawn for 7.6 rows and stretched to the rows in view: a camera that shows 11.4
  // rows scales it by 1.5.
  backdrop.SetLocalScale(cellsHigh / kWeatherCells);
  auto& switcher = backdrop.Add<BackgroundSwitcher>();
  switcher.BackgroundRenderer = land;
  // The images follow the order of kStyleNames, so an index into one is an index into the other.
  // The transform does not check the room, so BackgroundImages must hold at least as many places
  // as there are styles.
  std::ranges::transform(kStyleNames, switcher.BackgroundImages.begin(), Backdrop);
  switcher.SnowEff = AddWeather(backdrop, "effects/snow");
  switcher.AshEff = AddWeather(backdrop, "effects/ash");
}

float ViewHeight(float cellsHigh) { return cellsHigh * Consts::Step; }

Template CameraTemplate(float cellsHigh, Ref<SpriteRenderer> land) {
  // The row count and the reference to the land are captured by copy, because the template is used
  // after this call has returned.
  return {"camera", [cellsHigh, land](GameObject& object) {
            const Tuning tuning("field/camera");
            object.Add<Camera>().viewHeight = ViewHeight(cellsHigh);
            object.Add<CameraShake>();
            auto& follow = object.Add<camer_move>();
            follow.Offset = tuning.Float("lookAhead");
            follow.smoothrate = tuning.Float("followRate");
            AddBackdrop(object, cellsHigh, land);
          }};
}

}  // namespace

void AddField(SceneBuilder& scene, float cellsHigh) {
  auto& field = scene.Add("field").Add<levelController>();
  // The land has to exist before the camera's template, which keeps a reference to its renderer.
  auto& land = scene.Add("land").Add<SpriteRenderer>(Sprite{}, FieldOrder::kBackdrop);
  land.endless = true;
  field.Camera = CameraTemplate(cellsHigh, land);
  field.start_point = StartMarkerTemplate();
  field.spacing = Consts::Step;

  GameObject& navigation = scene.Add("navigation");
  navigation.Add<Navigation>();
  navigation.Add<Canvas>();
  navigation.Add<NavigationDebugView>();
}

void AddBackdropAhead(GameObject& object, float cellsHigh, std::string_view style) {
  // A style that the backdrop does not know leaves it empty.
  if (std::ranges::count(kStyleNames, style) == 0) return;
  auto& ahead = object.AddChild("backdrop_ahead").Add<DrawingsAhead>();
  ahead.sprites = {Backdrop(style)};
  ahead.viewHeight = ViewHeight(cellsHigh);
}

}  // namespace ember
