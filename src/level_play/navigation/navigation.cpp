/*
 * Builds the level's grid as soon as the map is ready and then refreshes it in a routine. Walls go
 * into the static layer and the NavObjects found at that time into the blocks layer, while the
 * bombs layer starts without any objects. FindPath needs no instance: it searches whichever grid
 * it is given and turns the resulting cells into positions. NavigationDebugView paints the layers
 * of the shared grid.
 */
#include "level_play/navigation/navigation.h"

#include <array>

#include "game_state/grid/grid.h"
#include "game_state/tags.h"
#include "level_play/blocks/switches.h"
#include "level_play/field/level_controller.h"
#include "level_play/navigation/nav_object.h"
#include "platform/graphics/painter.h"

namespace ember {
namespace {

constexpr float kRefreshInterval = 0.1f;

constexpr float kDebugViewSize = 300;
constexpr float kDebugOpacity = 0.9f;
constexpr Color kDebugBack = Color::Hex(0xffffff, 0.6f);
constexpr auto kDebugColors =
    std::to_array<std::pair<std::string_view, Color>>({{NavLayers::kStatic, Color::Hex(0x000000)},
                                                       {NavLayers::kBlocks, Color::Hex(0x00ff00)},
                                                       {NavLayers::kBombs, Color::Hex(0xff0000)}});

}  // namespace

bool Navigation::Ready() { return levelController::IsMapReady(); }
int Navigation::Width() { return levelController::Width(); }
int Navigation::Height() { return levelController::Height(); }

std::vector<Vec3> Navigation::FindPath(const Grid& grid, const Vec3& start, const Vec3& end) {
  return FindPath(grid, ExtUtils::PosToNavigationGrid(start), ExtUtils::PosToNavigationGrid(end));
}

std::vector<Vec3> Navigation::FindPath(const Grid& grid, Vec2i start, Vec2i end) {
  std::vector<Vec3> path;
  for (const Vec2i& cell : Pathfinding::FindPath(grid, start, end)) {
    path.push_back(ExtUtils::NavigationGridToPos(cell));
  }
  return path;
}

void Navigation::OnCreate() {
  // The first component created keeps this role; a later one does not displace it while it exists.
  if (!_instance) _instance = this;
}

void Navigation::Update() {
  if (!_sharedEnv && Ready()) Build();
}

void Navigation::Build() {
  _sharedEnv = std::make_unique<Environment2D>(Width(), Height());
  std::vector<Ref<GameObject>> walls = FindAllWithTag(Tags::LET);
  // Walls with a lift_block are left out, because a static cell is marked impassable again on
  // every refresh and is never released.
  std::erase_if(walls, [](const auto& wall) { return wall->template Get<lift_block>().Get(); });
  _sharedEnv->AddLayer(NavLayers::kStatic).StaticObjects = std::move(walls);
  _sharedEnv->AddLayer(NavLayers::kBlocks).TrackingObjects = FindAllOfType<NavObject>();
  _sharedEnv->AddLayer(NavLayers::kBombs);
  // Has to follow the assignment of StaticObjects, which Init turns into fixed cells.
  _sharedEnv->Init();
  StartRoutine(Refresh());
}

Routine Navigation::Refresh() {
  while (true) {
    _sharedEnv->Update();
    co_await Seconds{kRefreshInterval};
  }
}

void NavigationDebugView::Draw(Painter& painter) {
  const Ref<Navigation> navigation = Navigation::Instance();
  if (!navigation || !navigation->ShowDebug || !navigation->SharedEnv()) return;
  Environment2D& grid = *navigation->SharedEnv();
  const float side = kDebugViewSize / static_cast<float>(std::max(grid.Width(), grid.Height()));

  // Height() counts columns and so gives the width on screen. A field of 10 rows and 20 columns
  // has cells of 300 / 20 = 15 and covers 300 by 150.
  painter.Fill({Vec2{0}, Vec2{grid.Height(), grid.Width()} * side}, kDebugBack);
  for (const auto& [name, color] : kDebugColors) {
    for (const Node& node : grid.MergedGrid().Nodes()) {
      const Vec2 cell = Vec2{node.gridY, node.gridX} * side;
      // However high the penalty, tanh keeps the opacity from exceeding 0.9: a penalty of 0 is
      // invisible and 1 gives about 0.42.
      const float opacity = kDebugOpacity * std::tanh(grid[name]->At(node.Cell()) / 2);
      painter.Fill({cell, cell + side}, color.WithAlpha(opacity));
    }
  }
}

}  // namespace ember
