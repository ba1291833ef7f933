#pragma once

#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/visual.h"

namespace ember {

// Drawings that a scene to come shows in its world, under a camera that shows `viewHeight`: they
// are rasterised while this scene is shown, so that the first frame of that one finds them at hand.
// They are let go once neither this nor a frame after it wants them.
class DrawingsAhead final : public Visual {
 public:
  void Draw(Painter& painter) override;

  std::vector<Sprite> sprites;
  float viewHeight = Camera::kDefaultHeight;
};

}  // namespace ember
