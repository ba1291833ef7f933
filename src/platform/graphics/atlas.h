#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/graphics/sdl.h"
#include "platform/graphics/skyline.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/workers.h"

namespace ember {

// Rasterises drawings and letters at the size they are shown at and packs them into few textures.
class Atlas {
 public:
  // A part of a texture, and the area that it covers: in art units, or in pixels for a letter.
  struct Region {
    SDL_Texture* texture = nullptr;  // Null if there is nothing to see.
    Box uv;
    Box area;
    Box opaqueArea;       // Within `area`, where nothing under it shows through.
    bool opaque = false;  // All of `area` is.
  };

  using Clock = std::chrono::steady_clock;
  // What a frame's first painting found.
  enum class Survey {
    kComplete,    // Everything was at hand.
    kPaintAgain,  // What was missing is at hand now.
    kIncomplete,  // Some is still being rasterised.
  };

  explicit Atlas(SDL_Renderer& renderer);

  // Makes room and takes in what has been rasterised since, as far as there is time `until`,
  // which ends the life of every region handed out before. Until `RasteriseNoted`, a drawing
  // that is not at hand yet is only noted, and nothing of it is seen.
  void BeginFrame(Vec2i displaySize, Clock::time_point until = Clock::time_point::max());
  // Rasterises what was noted, side by side on other threads, waiting for it until `until`; from
  // then on it rasterises anything missing at once. Unless it says the survey was complete, that
  // ends the life of every region handed out before. What is not ready in time is taken in by a
  // later frame.
  Survey RasteriseNoted(Clock::time_point until = Clock::time_point::max());

  const Region& Drawing(const Sprite& sprite, float pixelsPerUnit, bool grey);
  // Has a drawing rasterised before a frame shows it, once this frame's own art is all at hand,
  // for a scene to come. Unless it is asked for again or drawn by the next frame, it is dropped.
  void Ahead(const Sprite& sprite, float pixelsPerUnit);
  // The widths at which a drawing is at hand.
  std::vector<int> WidthsHeld(const Sprite& sprite) const;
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
    Vec2i opaqueLow{0};  // The pixels between these are all opaque.
    Vec2i opaqueHigh{0};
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
    int generation;  // Of the atlas's pages: what was asked for before they were dropped is not.
  };
  // Where a cut goes: a page and a corner on it, or no page for a texture of its own.
  struct Place {
    size_t page;
    Vec2i corner;
  };

  static Cut CutOut(const Picture& picture);
  static Job JobFor(const Sprite& sprite, float pixelsPerUnit, bool grey, int generation);
  bool Awaited(const Key& key) const;
  void DropAheadUnused();
  bool TakeRasterised(Clock::time_point waitUntil, Clock::time_point stopAt);
  void Keep(const Job& job, const Cut& cut);
  void DropUnused();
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
  // Asked for ahead this frame, and not yet at hand or on its way.
  std::vector<Job> _wantedAhead;
  // Asked for ahead and not drawn since, with the frame that last asked.
  std::map<Key, int> _ahead;
  std::set<Key> _rasterising;
  // Of this frame, the drawings that were not at hand.
  std::set<Key> _lacking;
  bool _surveying = false;
  std::vector<SdlPointer<SDL_Texture>> _streams;
  Vec2i _displaySize{0};
  int _frame = 0;
  int _generation = 0;
  float _uploaded = 0;  // Pixels, this frame.
  // Last, so that no job outlives what it is for.
  Workers<Job, Cut> _rasterisers;
};

}  // namespace ember
