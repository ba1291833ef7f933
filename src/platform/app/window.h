#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace ember {

// The desktop window: it feeds the engine real time and real input, and shows its frames.
class Window {
 public:
  // Throws, with a message for the player, if there is no display to open it on. It fills the
  // screen if asked to, or if the player left it so.
  Window(const char* title, Vec2i size, bool fullscreen = false);
  ~Window();

  // Runs frames until the game or the player ends it.
  void Run(Engine& engine);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace ember
