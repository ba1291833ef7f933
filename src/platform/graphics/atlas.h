#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/graphics/sdl.h"
#include "platform/graphics/sprite.h"

namespace ember {

// Rasterises drawings and letters at the size they are shown at and packs them into few textures.
class Atlas {
 public:
  // A part of a texture, and the area that it covers: in art units, or in pixels for a letter.
  struct Region {
    SDL_Texture* texture = nullptr;  // Null if there is nothing to see.
    Box uv;
    Box area;
  };

  explicit Atlas(SDL_Renderer& renderer) : _renderer(renderer) {}

  // Makes room, which ends the life of every region handed out before.
  void BeginFrame(Vec2i displaySize);

  const Region& Drawing(const Sprite& sprite, float pixelsPerUnit, bool grey);
  const Region& Letter(char32_t letter, int pixelSize, int outlinePixels);
  const Region& White();
  // Uploaded anew in each frame.
  Region Stream(const Picture& picture);

 private:
  struct Shelf {
    Vec2i next;
    int height;
  };
  struct Page {
    SdlPointer<SDL_Texture> texture;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
  };
  struct Entry {
    Region region;
    SdlPointer<SDL_Texture> ownTexture;  // For what is too large to share a page.
    int lastFrame = 0;
  };
  // The drawing or letter, its size, and its variant.
  using Key = std::tuple<const void*, char32_t, int, int>;

  Entry Store(const Picture& picture, const Box& area);
  std::pair<SDL_Texture*, Vec2i> Allocate(Vec2i size);
  SdlPointer<SDL_Texture> MakeTexture(Vec2i size);

  SDL_Renderer& _renderer;
  std::vector<Page> _pages;
  std::map<Key, Entry> _entries;
  std::vector<SdlPointer<SDL_Texture>> _streams;
  Vec2i _displaySize{0};
  int _frame = 0;
};

}  // namespace ember
