#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/skyline.h"
#include "platform/graphics/snapshot.h"
#include "platform/graphics/sprite_renderer.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Graphics = EngineTest;

constexpr Vec2i kSmallDisplay{320, 180};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kTint{1, 0.8f, 0.2f, 0.6f};
constexpr int kMirrorTolerance = 24;
constexpr int kMostUnlikeMirrored = 4;  // A quarter at most.

struct Swatch : Visual {
  Swatch(Color color, int order) : color(color), order(order) {}
  void Draw(Painter& painter) override {
    painter.AddOrder(order);
    painter.Fill(Box::Around(Vec2{0}, Vec2{128}), color);
  }
  Color color;
  int order;
};

Pixel PixelAt(const Vec3& world) {
  const Vec2i pixel{Camera::WorldToScreen(world)};
  return Snapshotter().Take().At(pixel.x, pixel.y);
}

TEST_F(Graphics, ASpriteAppearsWhereTheCameraSeesItsObject) {
  Use<Display>().size = kSmallDisplay;
  CreateObject("camera", {5, 5, 0}).Add<Camera>().background = kGreen;
  auto& sprite = CreateObject("icon", {7, 6, 0}).Add<SpriteRenderer>(Sprite("icon"));
  sprite.offset = -sprite.sprite.GetShape().view.Centre();
  EXPECT_NE(PixelAt({7, 6, 0}), Pixel::From(kGreen));
  EXPECT_EQ(PixelAt({5, 5, 0}), Pixel::From(kGreen));
}

TEST_F(Graphics, AnEndlessDrawingLeavesNoGapBetweenItsMirroredCopies) {
  auto& land = CreateObject("land").Add<SpriteRenderer>(Sprite("backdrops/default"));
  land.endless = true;
  const Vec3 corner{ArtToWorld(land.sprite.GetShape().view.max), 0};
  CreateObject("camera", corner).Add<Camera>().background = kRed;
  EXPECT_THAT(Snapshotter().Take().pixels, testing::Not(testing::Contains(Pixel::From(kRed))));
}

// Shots are taken at twice this: mirrored copies then reach beyond what the software renderer's
// triangles can hold at once.
TEST_F(Graphics, AnEndlessDrawingOnALargeDisplayIsDrawnWholeAndMirrored) {
  constexpr Vec2i kLargeDisplay{2560, 1440};
  Use<Display>().size = kLargeDisplay;
  auto& land = CreateObject("land").Add<SpriteRenderer>(Sprite("backdrops/default"));
  land.endless = true;
  const Vec2 corner = ArtToWorld(land.sprite.GetShape().view.max);
  CreateObject("camera", Vec3{corner, 0}).Add<Camera>().background = kRed;
  const Picture shot = Snapshotter().Take();
  EXPECT_THAT(shot.pixels, testing::Not(testing::Contains(Pixel::From(kRed))));

  // Each side of the copies' seam shows the other, mirrored. Each copy is placed and sampled with
  // its own rounding, which moves the outlines of shapes by a pixel or two; wrong texels, where
  // sums overflow, differ nearly everywhere.
  const Vec2i seam{Camera::WorldToScreen(Vec3{corner, 0})};
  int compared = 0;
  int unlike = 0;
  for (int y = 0; y < shot.size.y; ++y) {
    for (int x = 1; x < seam.x - 1 && seam.x + x + 1 < shot.size.x; ++x) {
      const Pixel left = shot.At(seam.x - x, y);
      const bool near = std::ranges::any_of(std::array{-1, 0, 1}, [&](int shift) {
        const Pixel right = shot.At(seam.x + x - 1 + shift, y);
        return std::abs(left.r - right.r) + std::abs(left.g - right.g) +
                   std::abs(left.b - right.b) <
               kMirrorTolerance;
      });
      ++compared;
      unlike += !near;
    }
  }
  EXPECT_LT(unlike, compared / kMostUnlikeMirrored);
}

TEST_F(Graphics, NearerCoversFartherUnlessTheOrderSaysOtherwise) {
  Use<Display>().size = kSmallDisplay;
  CreateObject("near", {0, 0, -0.01f}).Add<Swatch>(kRed, 0);
  auto& far = CreateObject("far").Add<Swatch>(kGreen, 0);
  EXPECT_EQ(PixelAt(Vec3{0}), Pixel::From(kRed));
  far.order = 1;
  EXPECT_EQ(PixelAt(Vec3{0}), Pixel::From(kGreen));
}

TEST_F(Graphics, ArtDrawnBeforeItsTextureGrowsLooksTheSameAfter) {
  Use<Display>().size = kSmallDisplay;
  CreateObject("camera").Add<Camera>().background = kGreen;
  auto& icon = CreateObject("icon", {-4, 0, 0}).Add<SpriteRenderer>(Sprite("icon"));
  icon.offset = -icon.sprite.GetShape().view.Centre();
  // Tinted and see-through: a renderer may keep the last colour drawn with as the texture's own.
  icon.color = kTint;
  Snapshotter shots;
  const Picture before = shots.Take();

  // Each nearly as large as what shares a texture, together more than it first holds; all seen
  // only at the right edge.
  for (const char* name : {"chaser", "eater", "flower", "lurker", "runner", "shooter"}) {
    GameObject& large = CreateObject(name, {11, 0, 0});
    large.SetLocalScale(10);
    large.Add<SpriteRenderer>(Sprite(fmt::format("enemies/{}", name)));
  }
  const Picture after = shots.Take();

  int largeSeen = 0;
  for (int y = 0; y < before.size.y; ++y) {
    for (int x = 0; x < before.size.x / 2; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y));
    largeSeen += after.At(after.size.x - 1, y) != Pixel::From(kGreen);
  }
  EXPECT_GT(largeSeen, 0);
}

TEST(SkylineTest, PlacesEveryRectangleOnTheStripWithoutOverlapAndLowAsItCan) {
  constexpr int kWidth = 256;
  constexpr int kDepth = 1024;
  const std::vector<Vec2i> sizes{{200, 100}, {40, 40}, {16, 60}, {256, 8}, {100, 30}, {30, 30},
                                 {120, 200}, {8, 8},   {56, 20}, {90, 90}, {130, 10}, {9, 120}};
  Skyline skyline(kWidth);
  std::vector<Box> placed;
  for (int round = 0; round < 3; ++round) {
    for (const Vec2i size : sizes) {
      const auto corner = skyline.Place(size, kDepth);
      ASSERT_TRUE(corner);
      const Box box{Vec2{*corner}, Vec2{*corner + size}};
      EXPECT_GE(box.min.x, 0);
      EXPECT_LE(box.max.x, kWidth);
      EXPECT_LE(box.max.y, skyline.Depth());
      for (const Box& other : placed) {
        ASSERT_FALSE(box.Intersection(other).Size().x > 0 && box.Intersection(other).Size().y > 0);
      }
      placed.push_back(box);
    }
  }
  float area = 0;
  for (const Box& box : placed) area += box.Size().x * box.Size().y;
  // Rows of one height each would reach 1328 deep.
  EXPECT_LT(static_cast<float>(skyline.Depth()), 1.4f * area / kWidth);
  EXPECT_FALSE(skyline.Place({kWidth + 1, 1}, kDepth));
  EXPECT_FALSE(skyline.Place({kWidth, kDepth}, kDepth));
}

}  // namespace
}  // namespace ember
