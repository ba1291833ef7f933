#pragma once

#include <functional>

#include "platform/core/game_object.h"

namespace ember {

class Painter;

// Where and how an object appears on the display.
struct Placement {
  Affine toScreen;     // From the object's art units to pixels.
  float baseScale{1};  // Pixels to an art unit at the camera or canvas above.
  Box clip;
  Color tint;
  // Things are drawn by rising order, then from far to near, then as they stand in the hierarchy.
  int order = 0;
  float depth = 0;
  bool flat = false;  // On a canvas, where only the hierarchy counts.
};

// A component that is drawn, or has a say in where its object is drawn.
class Visual : public Component {
 public:
  // Called before the object's own position, turn and scale are applied.
  virtual void Arrange(Placement& /*placement*/) {}
  // Called after them; what it changes holds for the object and all below it.
  virtual void Confine(Placement& /*placement*/) {}
  virtual void Draw(Painter& /*painter*/) {}
};

// Walks the enabled visuals of all active objects in the order of the hierarchy.
void VisitVisuals(const std::function<void(Visual&, const Placement&)>& visit);

// Where that walk places one object.
Placement PlacementOf(GameObject& object);

}  // namespace ember
