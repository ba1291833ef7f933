#pragma once

#include <array>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/visual.h"

struct SDL_Texture;

namespace ember {

class Atlas;

// One textured rectangle of a frame, in pixels.
struct Quad {
  SDL_Texture* texture;
  std::array<Vec2, 4> corners;  // Clockwise from the top left.
  Box uv;
  Pixel color;
  Box clip;
  int order;
  float depth;
  bool opaque;  // All of it: nothing under it shows through.
  Box cover;    // In pixels, upright: where nothing under it shows through.
  // Where it can still be seen, by its number among the lists of boxes that `HideCovered` makes,
  // or -1 for wherever its clip lets it; elsewhere opaque quads drawn later cover it.
  int shown;
};

// What a `Visual` draws with, in its object's art units.
class Painter {
 public:
  Painter(Atlas& atlas, std::vector<Quad>& quads, const Placement& placement)
      : _atlas(atlas), _quads(quads), _placement(placement) {}

  void AddOrder(int order) { _placement.order += _placement.flat ? 0 : order; }

  // At its own size, moved by `local`.
  void DrawSprite(const Sprite& sprite, const Color& color, const Affine& local = {});
  // Nothing now: the drawing is rasterised for a frame to come, at that many pixels an art unit.
  void DrawAhead(const Sprite& sprite, float pixelsPerUnit);
  // Over all that can be seen, every other copy mirrored so that the edges meet.
  void DrawEndless(const Sprite& sprite, const Color& color);
  // Stretched over `box`, but for the borders that the drawing names.
  void DrawSpriteIn(const Sprite& sprite, const Box& box, const Color& color, bool grey = false);
  void DrawPicture(const Picture& picture, const Box& box, const Color& color);
  void Fill(const Box& box, const Color& color);
  // `pen` is on the baseline; with an `outline` the letter comes out that much fatter.
  void DrawLetter(char32_t letter, Vec2 pen, float size, float outline, const Color& color);

 private:
  float RasterScale(float wanted) const;
  bool IsVisible(const Affine& toScreen, const Box& box, const Color& color) const;
  // `opaque` is the part of `box` that nothing under it shows through.
  void Add(SDL_Texture* texture, const Box& uv, const Affine& toScreen, const Box& box,
           const Color& color, const Box& opaque = {});

  Atlas& _atlas;
  std::vector<Quad>& _quads;
  Placement _placement;
};

}  // namespace ember
