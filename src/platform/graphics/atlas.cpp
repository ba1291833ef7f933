#include "platform/graphics/atlas.h"

#include <array>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/graphics/font.h"

namespace ember {
namespace {

constexpr int kPageSize = 2048;
constexpr int kSmallestPage = 1024;
constexpr int kLargestShared = 768;
constexpr int kLargestDrawing = 4094;
constexpr size_t kPagesKept = 4;
constexpr int kFramesKeptUnused = 60;
// Large drawings unused for a while are dropped beyond so many screens of them: enough for the
// loading screen, the menu and the backdrops of a level and a match, so that going back and forth
// between them rasterises nothing again.
constexpr float kLargeScreensKept = 6;
// Each holds a drawing's pixels as it works; beyond this many the start is hardly any faster.
constexpr size_t kMostRasterisers = 4;

// The pixels of a picture or of a surface in the texture's format, row by row.
struct Pixels {
  explicit Pixels(const Picture& picture)
      : first(const_cast<Pixel*>(picture.pixels.data())),
        stride(picture.size.x),
        size(picture.size) {}
  explicit Pixels(const SDL_Surface& surface)
      : first(static_cast<Pixel*>(surface.pixels)),
        stride(surface.pitch / static_cast<int>(sizeof(Pixel))),
        size(surface.w, surface.h) {}

  Pixel& At(int x, int y) const { return first[y * stride + x]; }

  Pixel* first;
  int stride;
  Vec2i size;
};

// The smallest range of pixels that holds everything visible and a clear rim to blend into.
std::pair<Vec2i, Vec2i> VisibleRange(const Pixels& picture) {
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

// A range within [low, high) where every pixel is opaque, found by moving in each side whose edge
// is not: for a drawing that fills its box but for a soft rim, nearly all of it.
std::pair<Vec2i, Vec2i> OpaqueRange(const Pixels& picture, Vec2i low, Vec2i high) {
  const auto opaque = [&](Vec2i from, Vec2i to) {
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        if (picture.At(x, y).a != SDL_ALPHA_OPAQUE) return false;
      }
    }
    return true;
  };
  for (bool moved = true; moved && low.x < high.x && low.y < high.y;) {
    const std::pair before{low, high};
    if (!opaque(low, {high.x, low.y + 1})) ++low.y;
    if (low.y < high.y && !opaque({low.x, high.y - 1}, high)) --high.y;
    if (low.y < high.y && !opaque(low, {low.x + 1, high.y})) ++low.x;
    if (low.x < high.x && !opaque({high.x - 1, low.y}, high)) --high.x;
    moved = std::pair{low, high} != before;
  }
  if (low.x >= high.x || low.y >= high.y) return {Vec2i{0}, Vec2i{0}};
  return {low, high};
}

// Repeats the edge once more all round, so that filtering shows no seam between tiles.
Picture CropWithApron(const Pixels& picture, Vec2i low, Vec2i high) {
  Picture cropped(high - low + 2);
  for (int y = 0; y < cropped.size.y; ++y) {
    const int row = std::clamp(low.y + y - 1, low.y, high.y - 1);
    std::copy_n(&picture.At(low.x, row), high.x - low.x, &cropped.At(1, y));
    cropped.At(0, y) = cropped.At(1, y);
    cropped.At(cropped.size.x - 1, y) = cropped.At(cropped.size.x - 2, y);
  }
  return cropped;
}

// The same, straight from the pixels into the texture: no copy of a large drawing is made.
void UploadWithApron(SDL_Texture* texture, Vec2i corner, const Pixels& picture, Vec2i low,
                     Vec2i high) {
  struct Part {
    Vec2i to;  // From the corner.
    Vec2i from;
    Vec2i size;
  };
  const Vec2i size = high - low;
  const Vec2i last = high - 1;
  const Vec2i far = size + 1;
  const Part parts[] = {
      {{1, 1}, low, size},
      {{1, 0}, low, {size.x, 1}},
      {{1, far.y}, {low.x, last.y}, {size.x, 1}},
      {{0, 1}, low, {1, size.y}},
      {{far.x, 1}, {last.x, low.y}, {1, size.y}},
      {{0, 0}, low, {1, 1}},
      {{far.x, 0}, {last.x, low.y}, {1, 1}},
      {{0, far.y}, {low.x, last.y}, {1, 1}},
      {far, last, {1, 1}},
  };
  for (const Part& part : parts) {
    const SDL_Rect target{corner.x + part.to.x, corner.y + part.to.y, part.size.x, part.size.y};
    SDL_UpdateTexture(texture, &target, &picture.At(part.from.x, part.from.y),
                      picture.stride * static_cast<int>(sizeof(Pixel)));
  }
}

void MakeGrey(const Pixels& picture) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      Pixel& pixel = picture.At(x, y);
      pixel.r = pixel.g = pixel.b =
          static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    }
  }
}

void UploadAt(SDL_Texture* texture, Vec2i corner, const Picture& picture) {
  const SDL_Rect target{corner.x, corner.y, picture.size.x, picture.size.y};
  SDL_UpdateTexture(texture, &target, picture.pixels.data(), Pitch(picture));
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer)
    : _renderer(renderer),
      _pagesGrow(SDL_RenderTargetSupported(&renderer)),
      _rasterisers(
          &Atlas::Rasterise,
          std::min<size_t>(kMostRasterisers, std::max(1u, std::thread::hardware_concurrency()))) {}

void Atlas::BeginFrame(Vec2i displaySize, Clock::time_point until) {
  ++_frame;
  _streams.clear();
  _outgrown.clear();
  _lacking.clear();
  _uploaded = 0;
  _surveying = true;
  const float pagesPerScreen =
      static_cast<float>(displaySize.x * displaySize.y) / (kPageSize * kPageSize);
  if (displaySize != _displaySize ||
      _pages.size() > kPagesKept * static_cast<size_t>(1 + pagesPerScreen)) {
    _displaySize = displaySize;
    _entries.clear();
    _pages.clear();
    _rasterising.clear();
    _ahead.clear();
    ++_generation;
  }
  _wantedAhead.clear();
  TakeRasterised(Clock::now(), until);
  DropAheadUnused();
  if (_frame % kFramesKeptUnused == 0) DropUnused();
}

Atlas::Survey Atlas::RasteriseNoted(Clock::time_point until) {
  _surveying = false;
  if (_lacking.empty()) {
    // Only now: what the screen shows comes first.
    for (Job& job : _wantedAhead) {
      _rasterising.insert(job.key);
      _rasterisers.Hand(std::move(job));
    }
    _wantedAhead.clear();
    return Survey::kComplete;
  }
  _wantedAhead.clear();
  for (Job& job : _noted) {
    _rasterising.insert(job.key);
    _rasterisers.Hand(std::move(job));
  }
  _noted.clear();
  const auto atHand = [this] {
    return std::ranges::all_of(_lacking, [this](const Key& key) { return _entries.contains(key); });
  };
  while (!atHand()) {
    if (!TakeRasterised(until, until)) return Survey::kIncomplete;
  }
  return Survey::kPaintAgain;
}

// What is done by `waitUntil`, and then what is ready, while it is not yet `stopAt`. Unless it
// stops at nothing, no more in a frame than a screen's pixels and the drawing that goes past them:
// uploading a large one takes a while. False if it took none.
bool Atlas::TakeRasterised(Clock::time_point waitUntil, Clock::time_point stopAt) {
  const bool all = stopAt == Clock::time_point::max();
  const float most =
      all ? std::numeric_limits<float>::max() : static_cast<float>(_displaySize.x * _displaySize.y);
  bool took = false;
  while (_uploaded < most && (!took || all || Clock::now() < stopAt)) {
    auto done = _rasterisers.Take(took ? Clock::now() : waitUntil);
    if (!done) break;
    took = true;
    if (done->job.generation != _generation) continue;
    _rasterising.erase(done->job.key);
    if (done->failure) std::rethrow_exception(done->failure);
    if (done->result && !_entries.contains(done->job.key)) Keep(done->job, *done->result);
  }
  return took;
}

void Atlas::Keep(const Job& job, const Cut& cut) {
  const Vec2i size = cut.high - cut.low;
  _uploaded += static_cast<float>(size.x * size.y);
  Entry& entry = _entries[job.key] = Store(cut, Covered(job, cut));
  entry.lastFrame = _frame;
  // Nothing painted so far this frame is kept.
  _outgrown.clear();
}

// What was asked for ahead and has been neither drawn nor asked for again since the frame before.
void Atlas::DropAheadUnused() {
  for (auto ahead = _ahead.begin(); ahead != _ahead.end();) {
    if (_frame - ahead->second > 1 && !_rasterising.contains(ahead->first)) {
      _entries.erase(ahead->first);
      ahead = _ahead.erase(ahead);
    } else {
      ++ahead;
    }
  }
}

// What has its own texture and has not been seen for a while, the longest unseen first.
void Atlas::DropUnused() {
  struct Unused {
    int lastFrame;
    float pixels;
    Key key;
  };
  std::vector<Unused> unused;
  float pixels = 0;
  for (const auto& [key, entry] : _entries) {
    if (!entry.ownTexture) continue;
    const Vec2 size = entry.texels.max + 1.0f;
    pixels += size.x * size.y;
    if (_frame - entry.lastFrame > kFramesKeptUnused) {
      unused.push_back({entry.lastFrame, size.x * size.y, key});
    }
  }
  std::ranges::sort(unused, {},
                    [](const Unused& entry) { return std::tie(entry.lastFrame, entry.key); });
  const float kept = kLargeScreensKept * static_cast<float>(_displaySize.x * _displaySize.y);
  for (auto drop = unused.begin(); pixels > kept && drop != unused.end(); ++drop) {
    pixels -= drop->pixels;
    _entries.erase(drop->key);
  }
}

Atlas::Job Atlas::JobFor(const Sprite& sprite, float pixelsPerUnit, bool grey, int generation) {
  const Box view = sprite.GetShape().view;
  const Vec2 size = view.Size();
  pixelsPerUnit = std::min(pixelsPerUnit, kLargestDrawing / std::max({size.x, size.y, 1.0f}));
  const int width = std::max(1, RoundToInt(size.x * pixelsPerUnit));
  return {{&sprite.Name(), 0, width, grey}, {}, width, grey, view, generation};
}

// Noted, or on its way.
bool Atlas::Awaited(const Key& key) const {
  const auto same = [&](const Job& job) { return job.key == key; };
  return _rasterising.contains(key) || std::ranges::any_of(_noted, same) ||
         std::ranges::any_of(_wantedAhead, same);
}

const Atlas::Region& Atlas::Drawing(const Sprite& sprite, float pixelsPerUnit, bool grey) {
  static const Region kNothing;
  Job job = JobFor(sprite, pixelsPerUnit, grey, _generation);
  auto found = _entries.find(job.key);
  if (found == _entries.end()) {
    if (job.view.Size().x <= 0) {
      found = _entries.try_emplace(job.key).first;
    } else if (_surveying) {
      _lacking.insert(job.key);
      if (!Awaited(job.key)) {
        job.source = sprite.Source();
        _noted.push_back(std::move(job));
      }
      return kNothing;
    } else {
      job.source = sprite.Source();
      const Cut cut = Rasterise(job);
      found = _entries.try_emplace(job.key, Store(cut, Covered(job, cut))).first;
    }
  }
  // Drawn, it is kept as anything else is.
  if (!_ahead.empty()) _ahead.erase(job.key);
  found->second.lastFrame = _frame;
  return found->second.region;
}

void Atlas::Ahead(const Sprite& sprite, float pixelsPerUnit) {
  Job job = JobFor(sprite, pixelsPerUnit, false, _generation);
  if (job.view.Size().x <= 0) return;
  if (const auto found = _entries.find(job.key); found != _entries.end()) {
    // Wanted soon, so not to be dropped meanwhile as unused.
    found->second.lastFrame = _frame;
    // What was at hand already was not made for this, and stays as it would have.
    if (const auto ahead = _ahead.find(job.key); ahead != _ahead.end()) ahead->second = _frame;
    return;
  }
  _ahead[job.key] = _frame;
  if (Awaited(job.key)) return;
  job.source = sprite.Source();
  _wantedAhead.push_back(std::move(job));
}

std::vector<int> Atlas::WidthsHeld(const Sprite& sprite) const {
  std::vector<int> widths;
  const void* name = &sprite.Name();
  for (auto entry = _entries.lower_bound({name, 0, 0, 0});
       entry != _entries.end() && std::get<0>(entry->first) == name; ++entry) {
    widths.push_back(std::get<2>(entry->first));
  }
  return widths;
}

const Atlas::Region& Atlas::Letter(char32_t letter, int pixelSize, int outlinePixels) {
  const auto [found, isNew] = _entries.try_emplace({nullptr, letter, pixelSize, outlinePixels});
  if (isNew) {
    const auto [picture, corner] = Font::Rasterise(letter, pixelSize, outlinePixels);
    found->second = Store(CutOut(picture), {corner, corner + Vec2{picture.size}});
  }
  found->second.lastFrame = _frame;
  return found->second.region;
}

const Atlas::Region& Atlas::White() {
  const auto [found, isNew] = _entries.try_emplace(Key{});
  if (isNew) {
    Picture white({2, 2});
    std::ranges::fill(white.pixels, Pixel::From(Color{}));
    Cut cut = CutOut(white);
    std::tie(cut.opaqueLow, cut.opaqueHigh) = std::pair(cut.low, cut.high);
    found->second = Store(cut, {});
  }
  return found->second.region;
}

Atlas::Region Atlas::Stream(const Picture& picture) {
  if (picture.pixels.empty()) return {};
  SDL_Texture* texture =
      _streams.emplace_back(MakeTexture(picture.size, SDL_TEXTUREACCESS_STATIC)).get();
  UploadAt(texture, Vec2i{0}, picture);
  return {texture, {Vec2{0}, Vec2{1}}, {}};
}

Atlas::Cut Atlas::CutOut(const Picture& picture) {
  const auto [low, high] = VisibleRange(Pixels(picture));
  if (high.x <= low.x || high.y <= low.y) return {{}, nullptr, picture.size};
  return {CropWithApron(Pixels(picture), low, high), nullptr, picture.size, low, high};
}

// The drawing's area that the cut's picture covers, in art units.
Box Atlas::Covered(const Job& job, const Cut& cut) {
  const Vec2 covered = Vec2{cut.size} * job.view.Size().x / static_cast<float>(job.width);
  return {job.view.min, job.view.min + covered};
}

// Safe on any thread: it touches nothing but the job.
Atlas::Cut Atlas::Rasterise(const Job& job) {
  SdlPointer<SDL_Surface> surface = RasteriseSvg(job.source, job.width);
  if (!surface) return {};
  const Pixels pixels(*surface);
  if (job.grey) MakeGrey(pixels);
  const auto [low, high] = VisibleRange(pixels);
  Cut cut{{}, nullptr, pixels.size, low, high};
  if (high.x <= low.x || high.y <= low.y) return cut;
  std::tie(cut.opaqueLow, cut.opaqueHigh) = OpaqueRange(pixels, low, high);
  // What goes to a texture of its own is uploaded from the surface, the rest cut out of it.
  if (std::max(high.x - low.x, high.y - low.y) + 2 > kLargestShared) {
    cut.whole = std::move(surface);
  } else {
    cut.pixels = CropWithApron(pixels, low, high);
  }
  return cut;
}

Atlas::Entry Atlas::Store(const Cut& cut, const Box& area) {
  if (cut.high.x <= cut.low.x || cut.high.y <= cut.low.y) return {};
  const Vec2i size = cut.high - cut.low + 2;
  const std::optional<Place> place = cut.whole ? std::nullopt : Allocate(size);
  if (place) Fit(_pages[place->page]);
  Entry entry;
  Vec2i corner{0};
  Vec2 textureSize{size};
  if (place) {
    const Page& page = _pages[place->page];
    entry.region.texture = page.texture.get();
    corner = place->corner;
    textureSize = page.size;
  } else {
    entry.ownTexture = MakeTexture(size, SDL_TEXTUREACCESS_STATIC);
    entry.region.texture = entry.ownTexture.get();
  }
  if (cut.whole) {
    UploadWithApron(entry.region.texture, corner, Pixels(*cut.whole), cut.low, cut.high);
  } else {
    UploadAt(entry.region.texture, corner, cut.pixels);
  }

  const Vec2 unitsPerPixel = area.Size() / Vec2{cut.size};
  entry.texels = {Vec2{corner + 1}, Vec2{corner + size - 1}};
  entry.region.uv = {entry.texels.min / textureSize, entry.texels.max / textureSize};
  entry.region.area = {area.min + Vec2{cut.low} * unitsPerPixel,
                       area.min + Vec2{cut.high} * unitsPerPixel};
  entry.region.opaque =
      cut.opaqueHigh.x > cut.opaqueLow.x && cut.opaqueLow == cut.low && cut.opaqueHigh == cut.high;
  // A filtered pixel mixes texels up to one away, so a pixel is sure to come out opaque only
  // that far inside; but not from the edge of the whole, which is repeated once more.
  const Vec2i opaqueLow = cut.opaqueLow + Vec2i{glm::greaterThan(cut.opaqueLow, cut.low)};
  const Vec2i opaqueHigh = cut.opaqueHigh - Vec2i{glm::lessThan(cut.opaqueHigh, cut.high)};
  if (glm::all(glm::lessThan(opaqueLow, opaqueHigh))) {
    entry.region.opaqueArea = {area.min + Vec2{opaqueLow} * unitsPerPixel,
                               area.min + Vec2{opaqueHigh} * unitsPerPixel};
  }
  return entry;
}

std::optional<Atlas::Place> Atlas::Allocate(Vec2i size) {
  if (std::max(size.x, size.y) > kLargestShared) return std::nullopt;
  for (size_t i = 0;; ++i) {
    if (i == _pages.size()) _pages.push_back({.skyline = Skyline(kPageSize)});
    if (const auto corner = _pages[i].skyline.Place(size, kPageSize)) return Place{i, *corner};
  }
}

// Makes the page's texture tall enough for all placed on it, keeping what it holds.
void Atlas::Fit(Page& page) {
  if (page.texture && page.size.y >= page.skyline.Depth()) return;
  // Doubling keeps the texture coordinates of every place on the page exact.
  int height = _pagesGrow ? kSmallestPage : kPageSize;
  while (height < page.skyline.Depth()) height *= 2;
  SdlPointer<SDL_Texture> grown = MakeTexture(
      {kPageSize, height}, _pagesGrow ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC);
  SDL_Texture* old = page.texture.get();
  if (old) {
    Log::Debug("A page of drawings grows to {}x{}", kPageSize, height);
    SDL_Texture* target = SDL_GetRenderTarget(&_renderer);
    SDL_SetRenderTarget(&_renderer, grown.get());
    // Copied as it stands: not blended, not filtered, not tinted. The software renderer leaves
    // the colour of the last quad drawn from a texture on it as the texture's own.
    std::array<Uint8, 4> tint{};
    SDL_GetTextureColorMod(old, &tint[0], &tint[1], &tint[2]);
    SDL_GetTextureAlphaMod(old, &tint[3]);
    SDL_SetTextureColorMod(old, SDL_MAX_UINT8, SDL_MAX_UINT8, SDL_MAX_UINT8);
    SDL_SetTextureAlphaMod(old, SDL_MAX_UINT8);
    SDL_SetTextureBlendMode(old, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(old, SDL_ScaleModeNearest);
    const SDL_Rect held{0, 0, page.size.x, page.size.y};
    SDL_RenderCopy(&_renderer, old, &held, &held);
    SDL_SetRenderTarget(&_renderer, target);
    // What this frame has painted from it still draws as it was.
    SDL_SetTextureColorMod(old, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(old, tint[3]);
    SDL_SetTextureBlendMode(old, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(old, SDL_ScaleModeLinear);
    _outgrown.push_back(std::move(page.texture));
  }
  page.texture = std::move(grown);
  page.size = {kPageSize, height};
  const Vec2 size{page.size};
  for (auto& [key, entry] : _entries) {
    if (!old || entry.region.texture != old) continue;
    entry.region.texture = page.texture.get();
    entry.region.uv = {entry.texels.min / size, entry.texels.max / size};
  }
}

SdlPointer<SDL_Texture> Atlas::MakeTexture(Vec2i size, SDL_TextureAccess access) {
  SdlPointer<SDL_Texture> texture(
      SDL_CreateTexture(&_renderer, kPixelFormat, access, size.x, size.y));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace ember
