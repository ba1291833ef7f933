/*
 * Draws a frame in software at twice the display's size and averages it down. The target is made
 * once, at the size the display has then. `Take` lends the target's size to the display while the
 * frame is drawn, then puts the old one back.
 */
#include "platform/graphics/snapshot.h"

#include "platform/graphics/display.h"
#include "platform/graphics/renderer.h"

namespace ember {
namespace {

// The software renderer does not filter, so it draws at twice the size and that is halved.
Picture Halved(const Picture& large) {
  Picture small(large.size / 2);
  for (int y = 0; y < small.size.y; ++y) {
    const Pixel* upper = &large.At(0, 2 * y);
    const Pixel* lower = &large.At(0, 2 * y + 1);
    for (int x = 0; x < small.size.x; ++x, upper += 2, lower += 2) {
      // The bytes are summed as ints, so four of 255 make 1020 and do not wrap.
      const auto mean = [&](std::uint8_t Pixel::*part) {
        return static_cast<std::uint8_t>(
            (upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part) / 4);
      };
      small.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), SDL_ALPHA_OPAQUE};
    }
  }
  return small;
}

SDL_Renderer& Checked(SDL_Renderer* renderer) {
  if (!renderer) throw std::runtime_error(SDL_GetError());
  return *renderer;
}

}  // namespace

// Each member builds on the one before, so their order matters: they are made downwards and
// destroyed upwards.
struct Snapshotter::Target {
  Picture picture{Use<Display>().size * 2};
  SdlPointer<SDL_Surface> surface = ViewAsSurface(picture);
  SdlPointer<SDL_Renderer> software{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{Checked(software.get())};
};

Snapshotter::Snapshotter() : _target(std::make_unique<Target>()) {}
Snapshotter::~Snapshotter() = default;

std::vector<int> Snapshotter::WidthsHeld(const Sprite& sprite) const {
  return _target->renderer.Art().WidthsHeld(sprite);
}

Picture Snapshotter::Take() {
  Display& display = Use<Display>();
  const Vec2i size = std::exchange(display.size, _target->picture.size);
  _drawCalls = _target->renderer.DrawFrame().value_or(0);
  // SDL may hold draw commands back; without this the pixels could be read before they are drawn.
  SDL_RenderFlush(_target->software.get());
  display.size = size;
  return Halved(_target->picture);
}

}  // namespace ember
