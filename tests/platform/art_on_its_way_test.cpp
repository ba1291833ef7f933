// Art rasterised on other threads while frames go on: no frame is shown half drawn, large drawings
// stay for the next visit, and the game's clock waits for the screen.
#include "platform/app/frame_hold.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/workers.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Clock = Atlas::Clock;
using Graphics = EngineTest;

constexpr Vec2i kSmallDisplay{320, 180};
constexpr Color kRed{1, 0, 0};
constexpr std::string_view kBackdrop = "backdrops/default";
// So wide that each has a texture of its own.
constexpr int kLargeWidth = 1600;
constexpr int kFramesToForget = 150;
constexpr auto kLongEnough = std::chrono::seconds(60);

// A renderer of its own that draws into a picture.
struct Canvas {
  Picture picture{kSmallDisplay};
  SdlPointer<SDL_Surface> surface = ViewAsSurface(picture);
  SdlPointer<SDL_Renderer> software{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{*software};
};

TEST_F(Graphics, AFrameIsDrawnOnlyOnceAllItsArtIsThereAndThenLooksAsIfItHadWaited) {
  Use<Display>().size = kSmallDisplay;
  CreateObject("camera").Add<Camera>().background = kRed;
  CreateObject("land").Add<SpriteRenderer>(Sprite(kBackdrop)).endless = true;
  auto& icon = CreateObject("icon").Add<SpriteRenderer>(Sprite("icon"));
  icon.offset = -icon.sprite.GetShape().view.Centre();

  Canvas waited;
  ASSERT_TRUE(waited.renderer.DrawFrame());
  SDL_RenderFlush(waited.software.get());
  Canvas hurried;
  std::optional<int> drawn;
  for (const auto giveUp = Clock::now() + kLongEnough; !drawn && Clock::now() < giveUp;) {
    // Nothing drawn by then, so that nothing is seen until all is there.
    std::ranges::fill(hurried.picture.pixels, Pixel{});
    drawn = hurried.renderer.DrawFrame(Clock::now());
    if (!drawn) {
      EXPECT_THAT(hurried.picture.pixels, testing::Each(Pixel{}));
    }
  }
  ASSERT_TRUE(drawn);
  SDL_RenderFlush(hurried.software.get());
  EXPECT_EQ(hurried.picture.pixels, waited.picture.pixels);
}

// Whether a frame of the atlas finds the drawing at hand before anything is rasterised.
class LargeDrawings : public Graphics {
 protected:
  LargeDrawings() { Use<Display>().size = kLayoutSizeInPixels; }

  bool AtHand(const std::vector<int>& widths) {
    _atlas.BeginFrame(kLayoutSizeInPixels);
    bool all = true;
    for (const int width : widths) {
      all &= _atlas.Drawing(_backdrop, PixelsPerUnit(width), false).texture != nullptr;
    }
    _atlas.RasteriseNoted();
    return all;
  }
  // A frame that only asks for it ahead, and so waits for nothing. Whether it is there.
  bool AskAhead(int width) {
    _atlas.BeginFrame(kLayoutSizeInPixels);
    _atlas.Ahead(_backdrop, PixelsPerUnit(width));
    EXPECT_EQ(_atlas.RasteriseNoted(Clock::now()), Atlas::Survey::kComplete);
    return std::ranges::count(_atlas.WidthsHeld(_backdrop), width) > 0;
  }
  bool ComesAhead(int width) {
    for (const auto giveUp = Clock::now() + kLongEnough; Clock::now() < giveUp;) {
      if (AskAhead(width)) return true;
    }
    return false;
  }
  float PixelsPerUnit(int width) const {
    return static_cast<float>(width) / _backdrop.GetShape().view.Size().x;
  }
  void Forget() {
    for (int i = 0; i < kFramesToForget; ++i) AtHand({});
  }

  static constexpr Vec2i kLayoutSizeInPixels{1280, 720};
  Canvas _canvas;
  Atlas _atlas{*_canvas.software};
  Sprite _backdrop{kBackdrop};
};

TEST_F(LargeDrawings, StayUnusedWhileAFewScreensOfThemFitAndTheLongestUnseenGoFirst) {
  ASSERT_FALSE(AtHand({kLargeWidth}));
  Forget();
  EXPECT_TRUE(AtHand({kLargeWidth}));

  // Each some 1.5 screens: together more than are kept.
  const std::vector<int> others{kLargeWidth + 1, kLargeWidth + 2, kLargeWidth + 3, kLargeWidth + 4,
                                kLargeWidth + 5};
  AtHand(others);
  EXPECT_TRUE(AtHand(others)) << "what is in use is kept, however much it is";
  Forget();
  EXPECT_FALSE(AtHand({kLargeWidth}));
  EXPECT_TRUE(AtHand({others.back()}));
}

TEST_F(LargeDrawings, AskedForAheadTheyComeBesideFramesAndStayOnlyOnceDrawn) {
  ASSERT_TRUE(ComesAhead(kLargeWidth));
  EXPECT_TRUE(AtHand({kLargeWidth}));
  Forget();
  EXPECT_TRUE(AtHand({kLargeWidth})) << "drawn, it is kept as any other";
  ASSERT_TRUE(ComesAhead(kLargeWidth));
  AtHand({});
  AtHand({});
  EXPECT_THAT(_atlas.WidthsHeld(_backdrop), testing::ElementsAre(kLargeWidth))
      << "asked for ahead when it was at hand already";
  // More than are kept, and all seen later than it.
  AtHand({kLargeWidth + 2, kLargeWidth + 3, kLargeWidth + 4, kLargeWidth + 5, kLargeWidth + 6});
  for (int i = 0; i < kFramesToForget; ++i) {
    ASSERT_TRUE(AskAhead(kLargeWidth)) << "wanted soon, it is not dropped as unused: frame " << i;
  }
  Forget();

  ASSERT_TRUE(ComesAhead(kLargeWidth + 1));
  AtHand({kLargeWidth});
  EXPECT_THAT(_atlas.WidthsHeld(_backdrop), testing::Contains(kLargeWidth + 1))
      << "for a frame after the last that asked, as when a scene gives way to the next";
  AtHand({kLargeWidth});
  EXPECT_THAT(_atlas.WidthsHeld(_backdrop), testing::Not(testing::Contains(kLargeWidth + 1)))
      << "made for a scene that did not come, and let go";
}

int Square(const int& value) {
  if (value < 0) throw std::invalid_argument("negative");
  return value * value;
}

TEST(WorkersTest, HandBackEveryResultAndEveryFailureOnTheThreadThatAsks) {
  Workers<int, int> workers(&Square, 3);
  for (int value = -2; value <= 5; ++value) workers.Hand(value);
  std::map<int, int> squares;
  int failures = 0;
  while (auto done = workers.Take()) {
    if (done->failure) {
      EXPECT_LT(done->job, 0);
      ++failures;
    } else {
      squares[done->job] = *done->result;
    }
  }
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(squares, (std::map<int, int>{{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}}));
  EXPECT_EQ(workers.Unfinished(), 0u);
  EXPECT_FALSE(workers.Take(Clock::now()));
}

TEST(FrameHoldTest, TheGameWaitsWhileTheScreenDoesButNotForever) {
  constexpr double kFrame = 0.02;
  FrameHold hold;
  EXPECT_EQ(hold.Seconds(kFrame, true), kFrame);
  int held = 0;
  while (hold.Seconds(kFrame, false) == 0) ++held;
  EXPECT_NEAR(held * kFrame, FrameHold::kLongest, 2 * kFrame);
  EXPECT_EQ(hold.Seconds(kFrame, false), kFrame);
  EXPECT_EQ(hold.Seconds(kFrame, true), kFrame);
  EXPECT_EQ(hold.Seconds(kFrame, false), 0);
}

}  // namespace
}  // namespace ember
