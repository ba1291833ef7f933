#include "platform/graphics/picture.h"

#include <SDL_image.h>

#include "platform/graphics/sdl.h"

namespace ember {

Pixel Pixel::From(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(RoundToInt(value * 255), 0, 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture ToPicture(SDL_Surface* surface) {
  SdlPointer<SDL_Surface> source(surface);
  if (!source) return {};
  // Other pixels are converted straight into the picture, so that a large drawing is not held
  // three times over; these need a converted copy first.
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface)) {
    source.reset(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0));
    if (!source) return {};
  }
  Picture picture({source->w, source->h});
  const int failed =
      SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                        kPixelFormat, picture.pixels.data(), Pitch(picture));
  return failed ? Picture{} : picture;
}

SdlPointer<SDL_Surface> ViewAsSurface(const Picture& picture) {
  return SdlPointer<SDL_Surface>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.size.x,
                                         picture.size.y, 32, Pitch(picture), kPixelFormat));
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  Picture picture = ToPicture(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  return picture.pixels.empty() ? std::nullopt : std::optional(std::move(picture));
}

SdlPointer<SDL_Surface> RasteriseSvg(std::string_view svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return nullptr;
  SdlPointer<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream, width, 0));
  SDL_RWclose(stream);
  if (surface && surface->format->format != kPixelFormat) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
  }
  return surface;
}

Picture Picture::FromSvg(std::string_view svg, int width) {
  return ToPicture(RasteriseSvg(svg, width).release());
}

bool Picture::SavePng(const std::filesystem::path& path) const {
  const SdlPointer<SDL_Surface> surface = ViewAsSurface(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace ember
