#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/graphics/sdl.h"
#include "platform/graphics/skyline.h"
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

  explicit Atlas(SDL_Renderer& renderer);

  // Makes room, which ends the life of every region handed out before. Until `RasteriseNoted`,
  // a drawing that is not at hand yet is only noted, and nothing of it is seen.
  void BeginFrame(Vec2i displaySize);
  // Rasterises what was noted, side by side, and from then on rasterises anything missing at
  // once. If anything was noted, that ends the life of every region handed out before.
  bool RasteriseNoted();

  const Region& Drawing(const Sprite& sprite, float pixelsPerUnit, bool grey);
  const Region& Letter(char32_t letter, int pixelSize, int outlinePixels);
  const Region& White();
  // Uploaded anew in each frame.
  Region Stream(const Picture& picture);

 private:
  // What can be seen of a rasterised picture: the picture's size and where in it the cut lies,
  // and the pixels, either cut out or, if large, the whole surface.
  struct Cut {
    Picture pixels;  // With the edge repeated once all round.
    SdlPointer<SDL_Surface> whole;
    Vec2i size{0};
    Vec2i low{0};
    Vec2i high{0};
  };
  // A texture that grows downwards as it fills, up to a square of the largest size.
  struct Page {
    SdlPointer<SDL_Texture> texture;
    Vec2i size{0};
    Skyline skyline;
  };
  struct Entry {
    Region region;
    SdlPointer<SDL_Texture> ownTexture;  // For what is too large to share a page.
    Box texels;                          // Where on its page, to follow the page as it grows.
    int lastFrame = 0;
  };
  // The drawing or letter, its size, and its variant.
  using Key = std::tuple<const void*, char32_t, int, int>;
  struct Job {
    Key key;
    std::string source;
    int width;
    bool grey;
    Box view;
  };
  // Where a cut goes: a page and a corner on it, or no page for a texture of its own.
  struct Place {
    size_t page;
    Vec2i corner;
  };

  static Cut CutOut(const Picture& picture);
  static Cut Rasterise(const Job& job);
  static Box Covered(const Job& job, const Cut& cut);

  Entry Store(const Cut& cut, const Box& area);
  std::optional<Place> Allocate(Vec2i size);
  void Fit(Page& page);
  SdlPointer<SDL_Texture> MakeTexture(Vec2i size, SDL_TextureAccess access);

  SDL_Renderer& _renderer;
  const bool _pagesGrow;
  std::vector<Page> _pages;
  // Outgrown, but still drawn from by what this frame has already painted.
  std::vector<SdlPointer<SDL_Texture>> _outgrown;
  std::map<Key, Entry> _entries;
  std::vector<Job> _noted;
  bool _surveying = false;
  std::vector<SdlPointer<SDL_Texture>> _streams;
  Vec2i _displaySize{0};
  int _frame = 0;
};

}  // namespace ember
