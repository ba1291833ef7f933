/*
 * Holds a level's penalties by layer and sums them into one merged grid. Init fixes the static
 * cells; each Update then wipes every layer, writes its static cells and tracked objects again and
 * merges, so an obstacle that moved or vanished leaves no trace. A penalty written through Set
 * from outside therefore lasts only until the next Update. Living grids list themselves in
 * `Environments`, which AddObstacle walks.
 */
#include "level_play/navigation/environment.h"

#include "game_state/grid/grid.h"
#include "level_play/navigation/nav_object.h"

namespace ember {

float Environment2D::Layer::At(Vec2i cell) const {
  return _gridObj.Contains(cell) ? _gridObj.At(cell).penalty : 0;
}

float Environment2D::Layer::At(const Vec3& position) const {
  return At(ExtUtils::PosToNavigationGrid(position));
}

void Environment2D::Layer::Set(Vec2i cell, float penalty) {
  if (_gridObj.Contains(cell)) _gridObj.At(cell).penalty = penalty;
}

void Environment2D::Layer::Set(const Vec3& position, float penalty) {
  Set(ExtUtils::PosToNavigationGrid(position), penalty);
}

void Environment2D::Layer::Init() {
  for (const Ref<GameObject>& object : std::exchange(StaticObjects, {})) {
    _static.push_back(ExtUtils::PosToNavigationGrid(object->Position()));
  }
  Clear();
}

void Environment2D::Layer::Update() {
  Clear();
  // Destroyed objects read as null and must go before the loop below dereferences them.
  std::erase(TrackingObjects, nullptr);
  // Set overwrites, so of two objects on one cell of a layer the later one counts; penalties add
  // up only across layers.
  for (const Ref<NavObject>& object : TrackingObjects) Set(object->Position(), object->penalty);
}

void Environment2D::Layer::Clear() {
  _gridObj.Fill(0);
  for (const Vec2i& cell : _static) Set(cell, ImpassablePenalty);
}

Environment2D::Environment2D(int rows, int columns) : _merged(rows, columns) {
  Environments->push_back(this);
}

Environment2D::~Environment2D() { std::erase(*Environments, this); }

void Environment2D::AddObstacle(NavObject& obstacle) {
  for (Environment2D* environment : *Environments) {
    if (Layer* layer = (*environment)[obstacle.LayerName])
      layer->TrackingObjects.emplace_back(obstacle);
  }
}

Environment2D::Layer* Environment2D::operator[](std::string_view name) {
  for (auto& [layerName, layer] : _layers) {
    if (layerName == name) return &layer;
  }
  return nullptr;
}

Environment2D::Layer& Environment2D::AddLayer(std::string_view name) {
  Layer* taken = (*this)[name];
  // A deque keeps references to earlier layers valid when another is appended.
  if (!taken) return _layers.emplace_back(name, Layer(Width(), Height())).second;
  Log::Error("There is a layer with name {}!", name);
  return *taken;
}

void Environment2D::Init() {
  for (auto& [name, layer] : _layers) layer.Init();
  Merge();
}

void Environment2D::Update() {
  for (auto& [name, layer] : _layers) layer.Update();
  Merge();
}

void Environment2D::Merge() {
  _merged.Fill(0);
  for (const auto& [name, layer] : _layers) _merged.Add(layer._gridObj);
}

}  // namespace ember
