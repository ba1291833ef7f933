#pragma once

#include <deque>
#include <string>
#include <vector>

#include "level_play/navigation/pathfinding.h"
#include "platform/core/core.h"

namespace ember {

class NavObject;

// The layers of a level's grid: walls, what else stands on the field, and where bombs will burn.
namespace NavLayers {
inline constexpr std::string_view kStatic = "static";
inline constexpr std::string_view kBlocks = "blocks";
inline constexpr std::string_view kBombs = "bombs";
}  // namespace NavLayers

// The navigation grid: named layers of penalties over the map, summed into one grid.
class Environment2D {
 public:
  // One kind of obstacle. Outside the map it reads 0 and ignores what is written.
  class Layer {
   public:
    Layer(int rows, int columns) : _gridObj(rows, columns) {}

    float At(Vec2i cell) const;
    float At(const Vec3& position) const;
    void Set(Vec2i cell, float penalty);
    void Set(const Vec3& position, float penalty);
    Grid GridObj() const { return _gridObj; }

    // Fixes the cells of `StaticObjects` as impassable, and empties that list.
    void Init();
    // Writes the penalties of `TrackingObjects` anew.
    void Update();

    std::vector<Ref<NavObject>> TrackingObjects;
    std::vector<Ref<GameObject>> StaticObjects;

   private:
    friend class Environment2D;

    void Clear();

    Grid _gridObj;
    std::vector<Vec2i> _static;
  };

  Environment2D(int rows, int columns);
  Environment2D(const Environment2D&) = delete;
  Environment2D& operator=(const Environment2D&) = delete;
  ~Environment2D();

  // Has the layer that the object names track it, in every grid there is.
  static void AddObstacle(NavObject& obstacle);

  int Width() const { return _merged.gridSizeX(); }   // Rows.
  int Height() const { return _merged.gridSizeY(); }  // Columns.

  // Null if there is no such layer.
  Layer* operator[](std::string_view name);
  // A name that is taken is an error, and gives the layer that has it.
  Layer& AddLayer(std::string_view name);

  void Init();
  void Update();

  // Changed in place by each update.
  const Grid& MergedGrid() const { return _merged; }

 private:
  void Merge();

  // Every grid there is, in the order made.
  static inline PerBoot<std::vector<Environment2D*>> Environments;

  std::deque<std::pair<std::string, Layer>> _layers;
  Grid _merged;
};

}  // namespace ember
