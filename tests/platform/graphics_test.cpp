#include "platform/graphics/camera.h"
#include "platform/graphics/display.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/snapshot.h"
#include "platform/graphics/sprite_renderer.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Graphics = EngineTest;

constexpr Vec2i kSmallDisplay{320, 180};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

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

TEST_F(Graphics, NearerCoversFartherUnlessTheOrderSaysOtherwise) {
  Use<Display>().size = kSmallDisplay;
  CreateObject("near", {0, 0, -0.01f}).Add<Swatch>(kRed, 0);
  auto& far = CreateObject("far").Add<Swatch>(kGreen, 0);
  EXPECT_EQ(PixelAt(Vec3{0}), Pixel::From(kRed));
  far.order = 1;
  EXPECT_EQ(PixelAt(Vec3{0}), Pixel::From(kGreen));
}

}  // namespace
}  // namespace ember
