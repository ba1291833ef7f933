/*
 * Turns drawing calls in an object's art units into textured quads in pixels, appended to a list
 * that the painter does not own. Calls that draw leave out what is transparent or outside the
 * clip, take a region from the atlas and hand it to Add, which applies the tint, clip, order and
 * depth of the placement. Sprites and letters first have their raster scale rounded to steps, so
 * that nearby sizes share one raster.
 */
#include "platform/graphics/painter.h"

#include "platform/graphics/atlas.h"

namespace ember {
namespace {

// Rounds up to one of so many steps for each doubling, forgiving a little growth.
float Quantise(float scale, float steps) {
  constexpr float kForgiven = 0.3f;
  // With 2 steps, a scale of 1.1 still gives 1, while 1.2 gives about 1.41. The forgiven part
  // means that a raster may be enlarged slightly.
  return std::exp2(std::ceil(std::log2(scale) * steps - kForgiven) / steps);
}

// One axis of a stretched drawing: where its three slices begin and end, before and after.
struct Slices {
  // In each pair, x belongs to the near end and y to the far end. Only the borders take the scale;
  // the middle slice fills whatever is left.
  Slices(Vec2 view, Vec2 border, Vec2 target, float borderScale)
      : from{view.x, view.x + border.x, view.y - border.y, view.y},
        to{target.x, target.x + border.x * borderScale, target.y - border.y * borderScale,
           target.y} {}

  float Map(size_t slice, float value) const {
    // Linear within one slice. For a view of 0 to 100 with borders of 20 and a target of 0 to 300
    // at scale 1, the value 50 in the middle slice lands on 150. An empty slice would divide by
    // zero, so the caller must skip it.
    return Lerp(to[slice], to[slice + 1], (value - from[slice]) / (from[slice + 1] - from[slice]));
  }

  std::array<float, 4> from;
  std::array<float, 4> to;
};

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Color& color, const Affine& local) {
  const Affine toScreen = _placement.toScreen * local;
  if (!sprite || !IsVisible(toScreen, sprite.GetShape().view, color)) return;
  const auto& region = _atlas.Drawing(sprite, RasterScale(toScreen.LargestScale()), false);
  Add(region.texture, region.uv, toScreen, region.area, color, region.opaqueArea);
}

void Painter::DrawAhead(const Sprite& sprite, float pixelsPerUnit) {
  if (sprite) _atlas.Ahead(sprite, pixelsPerUnit);
}

void Painter::DrawEndless(const Sprite& sprite, const Color& color) {
  // The last row of a raster is only partly covered, so copies overlap a little.
  constexpr float kOverlap = 4;
  const Vec2 pitch = sprite.GetShape().view.Size() - kOverlap;
  // A drawing no larger than the overlap would leave no step between copies to divide by.
  if (pitch.x <= 0 || pitch.y <= 0) return;
  const auto copyAt = [&](Vec2 pixel) {
    const Vec2 copy = _placement.toScreen.Unplace(pixel) / pitch;
    return Vec2i{RoundToInt(copy.x), RoundToInt(copy.y)};
  };
  // Clip corners are taken back to art units and rounded to the nearest copy, so only copies
  // around the visible part are visited.
  const Vec2i first = copyAt(_placement.clip.min);
  const Vec2i last = copyAt(_placement.clip.max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // The remainder of a negative odd number is -1, which still counts as true, so mirroring
      // alternates on both sides of the origin.
      DrawSprite(sprite, color,
                 Affine::From(Vec2{x, y} * pitch, 0, {x % 2 ? -1 : 1, y % 2 ? -1 : 1}));
    }
  }
}

void Painter::DrawSpriteIn(const Sprite& sprite, const Box& box, const Color& color, bool grey) {
  constexpr float kSizeSteps = 8;
  const auto& [view, borderMin, borderMax] = sprite.GetShape();
  if (view.Size().x <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
  if (!IsVisible(_placement.toScreen, box, color)) return;

  // Borders shrink together where they don't fit; along an axis without any, they follow its size.
  const Vec2 borders = borderMin + borderMax;
  const Vec2 stretch = box.Size() / view.Size();
  // Without borders the outer slices are empty and the scale only sets the raster's resolution;
  // the larger stretch keeps both axes sharp.
  float scale = std::max(stretch.x, stretch.y);
  if (borders != Vec2{0}) {
    scale = borders.x == 0 ? stretch.x : borders.y == 0 ? stretch.y : 1;
    for (int axis = 0; axis < 2; ++axis) {
      // Borders of 20 and 20 in a box 30 wide give 0.75. The smaller result of the two axes holds
      // for both, so corners keep their proportions.
      if (borders[axis] > 0) scale = std::min(scale, box.Size()[axis] / borders[axis]);
    }
  }
  const float pixels =
      RasterScale(_placement.toScreen.LargestScale()) * Quantise(scale, kSizeSteps);
  const auto& region = _atlas.Drawing(sprite, pixels, grey);

  const Slices xs({view.min.x, view.max.x}, {borderMin.x, borderMax.x}, {box.min.x, box.max.x},
                  scale);
  const Slices ys({view.min.y, view.max.y}, {borderMin.y, borderMax.y}, {box.min.y, box.max.y},
                  scale);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      // The raster's area need not match the view, so each slice is cut to what the raster holds.
      // Empty parts are skipped before anything is divided by their size.
      const Box part =
          region.area.Intersection({{xs.from[x], ys.from[y]}, {xs.from[x + 1], ys.from[y + 1]}});
      if (part.Size().x <= 0 || part.Size().y <= 0) continue;
      const auto uv = [&](Vec2 point) {
        return region.uv.min + (point - region.area.min) / region.area.Size() * region.uv.Size();
      };
      const auto place = [&](Vec2 point) { return Vec2{xs.Map(x, point.x), ys.Map(y, point.y)}; };
      const Box placed{place(part.min), place(part.max)};
      Add(region.texture, {uv(part.min), uv(part.max)}, _placement.toScreen, placed, color,
          region.opaque ? placed : Box{});
      // Slices meet on whole pixels, or the software renderer leaves a seam between them.
      if (region.texture && borders != Vec2{0}) {
        // Add appends nothing without a texture; the check above keeps this from rounding an
        // earlier quad.
        for (Vec2& corner : _quads.back().corners) corner = glm::round(corner);
      }
    }
  }
}

void Painter::DrawPicture(const Picture& picture, const Box& box, const Color& color) {
  if (!IsVisible(_placement.toScreen, box, color)) return;
  const Atlas::Region region = _atlas.Stream(picture);
  Add(region.texture, region.uv, _placement.toScreen, box, color);
}

void Painter::Fill(const Box& box, const Color& color) {
  if (!IsVisible(_placement.toScreen, box, color)) return;
  // The whole box is passed as opaque, so a fill with full alpha can hide what lies under it.
  Add(_atlas.White().texture, _atlas.White().uv, _placement.toScreen, box, color, box);
}

void Painter::DrawLetter(char32_t letter, Vec2 pen, float size, float outline, const Color& color) {
  constexpr int kLargestLetter = 512;
  if (!IsVisible(_placement.toScreen, Box::Around(pen, Vec2{3 * size}), color)) return;
  const float scale = RasterScale(_placement.toScreen.LargestScale());
  // Beyond the largest size the letter is stretched instead: size 100 at scale 8 wants 800 pixels,
  // gets 512, and each pixel then spans about 0.2 units. The lower bound keeps the next division
  // from zero.
  const int pixelSize = std::clamp(RoundToInt(size * scale), 1, kLargestLetter);
  const float unitsPerPixel = size / static_cast<float>(pixelSize);
  const int outlinePixels = RoundToInt(outline / unitsPerPixel);
  const auto& region = _atlas.Letter(letter, pixelSize, outlinePixels);
  // A letter's area is in raster pixels from the pen, unlike a sprite's, so it is scaled to units
  // here.
  Add(region.texture, region.uv, _placement.toScreen,
      {pen + region.area.min * unitsPerPixel, pen + region.area.max * unitsPerPixel}, color);
}

// Exact for what is not scaled; coarse steps otherwise, or a pulse would fill the atlas.
float Painter::RasterScale(float wanted) const {
  constexpr float kSmallest = 0.35f;
  constexpr float kSteps = 2;
  const float base = _placement.baseScale;
  // Steps count from the base scale, so an unscaled drawing gets exactly that: the ratio 1 stays
  // 1. Very small drawings share one raster at about 0.35 of the base.
  return base * Quantise(std::max(wanted / base, kSmallest), kSteps);
}

bool Painter::IsVisible(const Affine& toScreen, const Box& box, const Color& color) const {
  return color.a * _placement.tint.a > 0 && toScreen.Bounds(box).Overlaps(_placement.clip);
}

void Painter::Add(SDL_Texture* texture, const Box& uv, const Affine& toScreen, const Box& box,
                  const Color& color, const Box& opaque) {
  if (!texture) return;
  const Pixel pixel = Pixel::From(color * _placement.tint);
  // Opacity is judged after rounding to a byte, so an alpha of 0.999 becomes 255 and counts as
  // solid.
  const bool solid = pixel.a == SDL_ALPHA_OPAQUE && opaque.Size().x > 0 && opaque.Size().y > 0;
  // Only an upright cover is of use, to leave out what lies under it.
  const bool upright =
      toScreen.x.x > 0 && toScreen.x.y == 0 && toScreen.y.x == 0 && toScreen.y.y > 0;
  // A turned or mirrored quad can still be opaque as a whole, but its cover stays empty.
  _quads.push_back({texture,
                    {toScreen * box.min, toScreen * Vec2{box.max.x, box.min.y}, toScreen * box.max,
                     toScreen * Vec2{box.min.x, box.max.y}},
                    uv,
                    pixel,
                    _placement.clip,
                    _placement.order,
                    _placement.depth,
                    solid && opaque == box,
                    solid && upright ? Box{toScreen * opaque.min, toScreen * opaque.max} : Box{},
                    -1});
}

}  // namespace ember
