#pragma once

#include <string>

#include "platform/core/core.h"

namespace ember {

// Puts a penalty on the cell of its object, on one layer of the navigation grid.
class NavObject : public Component {
 public:
  explicit NavObject(std::string_view layerName = {}, float penalty = 0)
      : LayerName(layerName), penalty(penalty) {}

  // On a new object of its own.
  static NavObject& CreateTmp(const Vec3& position);

  std::string LayerName;
  float penalty;

 private:
  void Update() override;
  void OnDisable() override { _init = false; }

  bool _init = false;
};

// For something that moves about: hardly worth a detour.
class DynamicNavObject final : public NavObject {
 public:
  using NavObject::NavObject;

 private:
  void Start() override { penalty = 1; }
};

// For thorns: no penalty while they are burnt.
class DangerBlockNavObject final : public NavObject {
 public:
  using NavObject::NavObject;

 private:
  void Start() override;
};

}  // namespace ember
