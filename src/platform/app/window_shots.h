#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/graphics/picture.h"

namespace ember {

// Test equipment: draws the engine's frames in a real window with one of SDL's renderers, and
// reads each back, so that a test sees what a player on that renderer sees.
class WindowShots {
 public:
  // A renderer by SDL's name for it ("software", "opengl"). Throws if there is no display or no
  // such renderer.
  WindowShots(Vec2i size, const char* renderer);
  ~WindowShots();

  Picture Take();
  // The one that SDL chose.
  std::string RendererName() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace ember
