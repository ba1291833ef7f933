/*
 * Takes a picture of the whole level by borrowing the game's own camera. Enemies are woken first,
 * which needs frames; then the canvases are veiled, the camera is moved, the picture taken, and
 * camera and canvases are put back, with no Frame() in between.
 */
#include "playtest/overview.h"

#include "enemies_ai/enemies/spawn_point.h"
#include "game_state/grid/consts.h"
#include "level_play/field/level_controller.h"
#include "platform/graphics/camera.h"
#include "platform/ui/rect.h"

namespace ember {
namespace {

constexpr float kSpawningTime = 1.3f;
constexpr float kMarginCells = 1;

// Hides an object and all below it, and leaves their routines running.
class Veil final : public Visual {
  void Confine(Placement& placement) override { placement.tint.a = 0; }
};

void WakeEnemies(Driver& driver) {
  for (const Ref<point_enemy>& point : FindAllOfType<point_enemy>()) {
    point->distance = std::numeric_limits<float>::max();
  }
  driver.Wait(kSpawningTime);
}

void FrameTheField(Camera& camera, Vec2 display) {
  constexpr float kCameraAspect = 16.0f / 9;
  const Vec2 cells{levelController::Height(), levelController::Width()};
  // Cell centres run from 0 to n - 1 steps, so 11 cells have their middle at step 5.
  const Vec2 middle = (cells - 1.0f) * Consts::Step / 2.0f;
  const Vec2 size = (cells + kMarginCells) * Consts::Step;
  const Vec2 view = display / std::min(display.y, display.x / kCameraAspect);
  camera.SetPosition({middle.x, -middle.y, camera.Position().z});
  // The larger need wins: a size of 16 by 12 on a 1280x720 display needs 9 for its width and 12
  // for its height, so 12.
  camera.viewHeight = std::max(size.x / view.x, size.y / view.y);
}

}  // namespace

Picture TakeOverview(Driver& driver) {
  if (!levelController::IsMapReady()) throw CommandFailed("there is no field");
  WakeEnemies(driver);

  Camera& camera = *Camera::Main();
  // Read after the wait, during which the game may move the camera.
  const Vec3 position = camera.Position();
  const float viewHeight = camera.viewHeight;
  std::vector<Ref<Veil>> veils;
  for (const Ref<Canvas>& canvas : FindAllOfType<Canvas>()) {
    veils.emplace_back(canvas->Object().Add<Veil>());
  }

  FrameTheField(camera, Vec2{driver.Options().size});
  Picture picture = driver.Snapshot();

  for (const Ref<Veil>& veil : veils) veil->SetEnabled(false);
  camera.SetPosition(position);
  camera.viewHeight = viewHeight;
  return picture;
}

}  // namespace ember
