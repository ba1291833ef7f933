#include "platform/graphics/picture.h"

#include <SDL_image.h>

#include <mutex>

#include "platform/graphics/sdl.h"

namespace ember {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngHeaderChunk = "IHDR";
constexpr std::string_view kPngEndChunk = "IEND";
constexpr size_t kPngChunkFrame = 12;  // Its length, its name and its checksum.
constexpr unsigned char kJpegMarker = 0xff;
constexpr unsigned char kJpegStart = 0xd8;
constexpr unsigned char kJpegScan = 0xda;  // The pixels follow: no frame header came first.

// Big-endian, as both formats store their numbers; nothing if the bytes end first.
std::optional<std::uint32_t> ReadNumber(std::string_view bytes, size_t at, size_t width) {
  if (at > bytes.size() || bytes.size() - at < width) return std::nullopt;
  std::uint32_t number = 0;
  for (size_t i = 0; i < width; ++i) {
    number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return number;
}

std::optional<Vec2i> SizeOf(std::optional<std::uint32_t> width,
                            std::optional<std::uint32_t> height) {
  constexpr std::uint32_t kLargest = INT32_MAX;
  if (!width || !height || *width > kLargest || *height > kLargest) return std::nullopt;
  return Vec2i(static_cast<int>(*width), static_cast<int>(*height));
}

// The image header chunk comes first, after the signature and its own length.
std::optional<Vec2i> PngSize(std::string_view bytes) {
  const size_t header = kPngSignature.size() + sizeof(std::uint32_t);
  // Bytes that end before the chunk's name would make the substring throw.
  if (bytes.size() < header || bytes.substr(header, kPngHeaderChunk.size()) != kPngHeaderChunk) {
    return std::nullopt;
  }
  const size_t width = header + kPngHeaderChunk.size();
  return SizeOf(ReadNumber(bytes, width, 4), ReadNumber(bytes, width + 4, 4));
}

// Each chunk lies wholly within the bytes, up to the end chunk. The decoder reads on past the end
// of the bytes as if a chunk went on, so a few of them that claim gigabytes would keep it busy for
// minutes checksumming nothing.
bool PngChunksFit(std::string_view bytes) {
  size_t at = kPngSignature.size();
  for (;;) {
    const std::optional<std::uint32_t> length = ReadNumber(bytes, at, 4);
    if (!length || bytes.size() - at < kPngChunkFrame ||
        *length > bytes.size() - at - kPngChunkFrame) {
      return false;
    }
    if (bytes.substr(at + 4, kPngEndChunk.size()) == kPngEndChunk) return true;
    at += kPngChunkFrame + *length;
  }
}

// Any start-of-frame marker but those three, which are of other kinds, holds the size.
bool IsFrameHeader(unsigned char marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Segments are walked by their lengths up to the frame header.
std::optional<Vec2i> JpegSize(std::string_view bytes) {
  size_t at = 2;
  for (;;) {
    if (at >= bytes.size() || static_cast<unsigned char>(bytes[at]) != kJpegMarker) {
      return std::nullopt;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == kJpegMarker) ++at;
    if (at >= bytes.size()) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at++]);
    if (marker == kJpegScan) return std::nullopt;
    const std::optional<std::uint32_t> length = ReadNumber(bytes, at, 2);
    if (!length || *length < 2) return std::nullopt;
    // After the length, the sample precision, then the height before the width.
    if (IsFrameHeader(marker)) {
      return SizeOf(ReadNumber(bytes, at + 5, 2), ReadNumber(bytes, at + 3, 2));
    }
    at += *length;
  }
}

}  // namespace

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

std::optional<Vec2i> Picture::DeclaredSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  const bool jpeg = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == kJpegMarker &&
                    static_cast<unsigned char>(bytes[1]) == kJpegStart;
  return jpeg ? JpegSize(bytes) : std::nullopt;
}

std::optional<Picture> Picture::Decode(std::string_view bytes, Vec2i largest) {
  const std::optional<Vec2i> size = DeclaredSize(bytes);
  if (!size || size->x <= 0 || size->y <= 0 || size->x > largest.x || size->y > largest.y) {
    return std::nullopt;
  }
  if (bytes.starts_with(kPngSignature) && !PngChunksFit(bytes)) return std::nullopt;
  // SDL_image sets up its decoders on first use without a lock, and pictures are decoded beside
  // the game, maybe several at once.
  static std::mutex decoding;
  const std::scoped_lock lock(decoding);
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
