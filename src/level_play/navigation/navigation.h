#pragma once

#include <memory>
#include <vector>

#include "level_play/navigation/environment.h"
#include "platform/graphics/visual.h"

namespace ember {

// Owns the level's navigation grid: builds it once the field stands, and keeps it fresh.
class Navigation final : public Component {
 public:
  static Ref<Navigation> Instance() { return _instance; }

  static bool Ready();
  static int Width();   // Rows.
  static int Height();  // Columns.

  // The centres of the cells after the start up to the end; none if there is no way.
  static std::vector<Vec3> FindPath(const Grid& grid, const Vec3& start, const Vec3& end);
  static std::vector<Vec3> FindPath(const Grid& grid, Vec2i start, Vec2i end);

  // Null until the grid is built.
  Environment2D* SharedEnv() const { return _sharedEnv.get(); }

  bool ShowDebug = false;

 private:
  void OnCreate() override;
  void Update() override;

  void Build();
  Routine Refresh();

  static inline Ref<Navigation> _instance;

  std::unique_ptr<Environment2D> _sharedEnv;
};

// On a canvas: draws the grid's layers in its top left corner while `ShowDebug` is set.
class NavigationDebugView final : public Visual {
 public:
  void Draw(Painter& painter) override;
};

}  // namespace ember
