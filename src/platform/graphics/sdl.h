#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "platform/graphics/picture.h"

namespace ember {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int Pitch(const Picture& picture) {
  return picture.size.x * static_cast<int>(sizeof(Pixel));
}

// Takes the surface over; an empty picture for null.
Picture ToPicture(SDL_Surface* surface);

// In the texture's format; null if the document cannot be drawn.
SdlPointer<SDL_Surface> RasteriseSvg(std::string_view svg, int width);

// A surface on the picture's own pixels.
SdlPointer<SDL_Surface> ViewAsSurface(const Picture& picture);

}  // namespace ember
