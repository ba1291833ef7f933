/*
 * Draws frames into an SDL window and copies the pixels into a picture. The constructor starts
 * SDL's video part, then makes the window, SDL's renderer for it and the engine's renderer, each
 * on top of the one before. A shot borrows the shared `Display` size while it draws and then puts
 * the old one back.
 */
#include "platform/app/window_shots.h"

#include <stdexcept>

#include "platform/graphics/display.h"
#include "platform/graphics/renderer.h"

namespace ember {

struct WindowShots::State {
  explicit State(Vec2i size) : size(size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    // Newest first, and by hand: left to themselves the members would go only after SDL's video
    // part had ended.
    renderer.reset();
    target.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Vec2i size;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> target;
  std::optional<Renderer> renderer;
};

WindowShots::WindowShots(Vec2i size, const char* renderer) : _state(std::make_unique<State>(size)) {
  // SDL reads the hint while it creates a renderer, so it must be set before that.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
  _state->window.reset(SDL_CreateWindow("shots", 0, 0, size.x, size.y, 0));
  if (_state->window) _state->target.reset(SDL_CreateRenderer(_state->window.get(), -1, 0));
  if (!_state->target) throw std::runtime_error(SDL_GetError());
  _state->renderer.emplace(*_state->target);
}

WindowShots::~WindowShots() = default;

Picture WindowShots::Take() {
  Picture picture(_state->size);
  Display& display = Use<Display>();
  const Vec2i size = std::exchange(display.size, picture.size);
  _state->renderer->DrawFrame();
  // Before it is shown: what a window shows is gone from some renderers once it is.
  SDL_RenderReadPixels(_state->target.get(), nullptr, kPixelFormat, picture.pixels.data(),
                       Pitch(picture));
  SDL_RenderPresent(_state->target.get());
  display.size = size;
  return picture;
}

std::string WindowShots::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_state->target.get(), &info);
  return info.name ? info.name : "";
}

}  // namespace ember
