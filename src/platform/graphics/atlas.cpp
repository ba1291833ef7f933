#include "platform/graphics/atlas.h"

#include "platform/graphics/font.h"

namespace ember {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 768;
constexpr int kLargestDrawing = 4094;
constexpr size_t kPagesKept = 4;
constexpr int kFramesKeptUnused = 60;

// The smallest range of pixels that holds everything visible and a clear rim to blend into.
std::pair<Vec2i, Vec2i> VisibleRange(const Picture& picture) {
  Vec2i low = picture.size;
  Vec2i high{0};
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y).a == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x + 1), y + 1};
    }
  }
  return {glm::max(low - 1, 0), glm::min(high + 1, picture.size)};
}

// Repeats the edge once more all round, so that filtering shows no seam between tiles.
Picture CropWithApron(const Picture& picture, Vec2i low, Vec2i high) {
  Picture cropped(high - low + 2);
  for (int y = 0; y < cropped.size.y; ++y) {
    const int row = std::clamp(low.y + y - 1, low.y, high.y - 1);
    std::copy_n(&picture.At(low.x, row), high.x - low.x, &cropped.At(1, y));
    cropped.At(0, y) = cropped.At(1, y);
    cropped.At(cropped.size.x - 1, y) = cropped.At(cropped.size.x - 2, y);
  }
  return cropped;
}

void MakeGrey(Picture& picture) {
  for (Pixel& pixel : picture.pixels) {
    pixel.r = pixel.g = pixel.b =
        static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
  }
}

void Upload(SDL_Texture* texture, Vec2i corner, const Picture& picture) {
  const SDL_Rect target{corner.x, corner.y, picture.size.x, picture.size.y};
  SDL_UpdateTexture(texture, &target, picture.pixels.data(), Pitch(picture));
}

}  // namespace

void Atlas::BeginFrame(Vec2i displaySize) {
  ++_frame;
  _streams.clear();
  const float pagesPerScreen =
      static_cast<float>(displaySize.x * displaySize.y) / (kPageSize * kPageSize);
  if (displaySize != _displaySize ||
      _pages.size() > kPagesKept * static_cast<size_t>(1 + pagesPerScreen)) {
    _displaySize = displaySize;
    _entries.clear();
    _pages.clear();
  }
  if (_frame % kFramesKeptUnused != 0) return;
  std::erase_if(_entries, [this](const auto& pair) {
    return pair.second.ownTexture && _frame - pair.second.lastFrame > kFramesKeptUnused;
  });
}

const Atlas::Region& Atlas::Drawing(const Sprite& sprite, float pixelsPerUnit, bool grey) {
  const Box view = sprite.GetShape().view;
  const Vec2 size = view.Size();
  pixelsPerUnit = std::min(pixelsPerUnit, kLargestDrawing / std::max({size.x, size.y, 1.0f}));
  const int width = std::max(1, RoundToInt(size.x * pixelsPerUnit));
  const auto [found, isNew] = _entries.try_emplace({&sprite.Name(), 0, width, grey});
  if (isNew && size.x > 0) {
    Picture picture = Picture::FromSvg(sprite.Source(), width);
    if (grey) MakeGrey(picture);
    const Vec2 covered = Vec2{picture.size} * size.x / static_cast<float>(width);
    found->second = Store(picture, {view.min, view.min + covered});
  }
  found->second.lastFrame = _frame;
  return found->second.region;
}

const Atlas::Region& Atlas::Letter(char32_t letter, int pixelSize, int outlinePixels) {
  const auto [found, isNew] = _entries.try_emplace({nullptr, letter, pixelSize, outlinePixels});
  if (isNew) {
    const auto [picture, corner] = Font::Rasterise(letter, pixelSize, outlinePixels);
    found->second = Store(picture, {corner, corner + Vec2{picture.size}});
  }
  found->second.lastFrame = _frame;
  return found->second.region;
}

const Atlas::Region& Atlas::White() {
  const auto [found, isNew] = _entries.try_emplace(Key{});
  if (isNew) {
    Picture white({2, 2});
    std::ranges::fill(white.pixels, Pixel::From(Color{}));
    found->second = Store(white, {});
  }
  return found->second.region;
}

Atlas::Region Atlas::Stream(const Picture& picture) {
  if (picture.pixels.empty()) return {};
  SDL_Texture* texture = _streams.emplace_back(MakeTexture(picture.size)).get();
  Upload(texture, Vec2i{0}, picture);
  return {texture, {Vec2{0}, Vec2{1}}, {}};
}

Atlas::Entry Atlas::Store(const Picture& picture, const Box& area) {
  const auto [low, high] = VisibleRange(picture);
  if (high.x <= low.x || high.y <= low.y) return {};
  const Picture cropped = CropWithApron(picture, low, high);

  Entry entry;
  Vec2i corner{0};
  Vec2 textureSize{kPageSize};
  if (std::max(cropped.size.x, cropped.size.y) > kLargestShared) {
    entry.ownTexture = MakeTexture(cropped.size);
    entry.region.texture = entry.ownTexture.get();
    textureSize = cropped.size;
  } else {
    std::tie(entry.region.texture, corner) = Allocate(cropped.size);
  }
  Upload(entry.region.texture, corner, cropped);

  const Vec2 unitsPerPixel = area.Size() / Vec2{picture.size};
  entry.region.uv = {Vec2{corner + 1} / textureSize, Vec2{corner + cropped.size - 1} / textureSize};
  entry.region.area = {area.min + Vec2{low} * unitsPerPixel, area.min + Vec2{high} * unitsPerPixel};
  return entry;
}

std::pair<SDL_Texture*, Vec2i> Atlas::Allocate(Vec2i size) {
  // Heights go in steps, so that things of nearly one size share a shelf.
  const int step = size.y <= 64 ? 16 : 32;
  const int height = (size.y + step - 1) / step * step;
  for (size_t i = 0;; ++i) {
    if (i == _pages.size()) _pages.push_back({MakeTexture(Vec2i{kPageSize})});
    Page& page = _pages[i];
    for (Shelf& shelf : page.shelves) {
      if (shelf.height != height || shelf.next.x + size.x > kPageSize) continue;
      return {page.texture.get(), std::exchange(shelf.next, shelf.next + Vec2i{size.x, 0})};
    }
    if (page.usedHeight + height > kPageSize) continue;
    page.shelves.push_back({{size.x, page.usedHeight}, height});
    return {page.texture.get(), {0, std::exchange(page.usedHeight, page.usedHeight + height)}};
  }
}

SdlPointer<SDL_Texture> Atlas::MakeTexture(Vec2i size) {
  SdlPointer<SDL_Texture> texture(
      SDL_CreateTexture(&_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace ember
