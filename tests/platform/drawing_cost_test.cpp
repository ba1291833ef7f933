// What the renderer leaves out or draws unblended, because it cannot be seen to differ.
#include <gtest/gtest.h>

#include "platform/graphics/batches.h"
#include "platform/graphics/cover.h"

namespace ember {
namespace {

constexpr Vec2i kDisplay{320, 180};
constexpr Box kWhole{Vec2{0}, Vec2{kDisplay}};
constexpr float kCell = 32;

int CountHolding(const std::vector<Box>& boxes, Vec2 point) {
  return static_cast<int>(
      std::ranges::count_if(boxes, [&](const Box& box) { return box.Contains(point); }));
}

// Every pixel: under a cover, in no piece or in one; in the open, in exactly one.
void ExpectPiecesAroundCovers(const std::vector<Box>& pieces, const std::vector<Box>& covers) {
  for (int y = 0; y < kDisplay.y; ++y) {
    for (int x = 0; x < kDisplay.x; ++x) {
      const Vec2 centre = Vec2{x, y} + 0.5f;
      const bool covered = CountHolding(covers, centre) > 0;
      const int holding = CountHolding(pieces, centre);
      ASSERT_LE(holding, 1) << x << "," << y;
      ASSERT_TRUE(covered || holding == 1) << x << "," << y;
    }
  }
  for (const Box& piece : pieces) EXPECT_EQ(piece.Intersection(kWhole), piece);
}

TEST(CoverTest, WhatIsLeftOpenIsAllOutsideTheCoversInFewCellsThatNeverOverlap) {
  const struct {
    const char* what;
    std::vector<Box> covers;
    size_t mostPieces;
  } cases[] = {
      {"nothing covered", {}, 1},
      {"all covered", {kWhole}, 0},
      {"a hole in the middle", {{{64, 64}, {256, 128}}}, 4},
      {"off the edges", {{{-50, -50}, {100.5f, 400}}}, 1},
      {"tiles that meet, off the cells",
       {{{40.3f, 30.7f}, {125.6f, 116}}, {{125.6f, 30.7f}, {210.9f, 116}}},
       4},
      {"overlapping", {{{10, 10}, {200, 100}}, {{150, 50}, {300, 170}}}, 8},
  };
  for (const auto& [what, covers, mostPieces] : cases) {
    SCOPED_TRACE(what);
    const std::vector<Box> pieces = Uncovered(covers, kWhole, kCell);
    ExpectPiecesAroundCovers(pieces, covers);
    EXPECT_LE(pieces.size(), mostPieces);
  }
  // Two tiles that meet leave nothing open between them where both cover whole cells.
  const std::vector<Box> tiles{{{0, 0}, {80.4f, 180}}, {{80.4f, 0}, {320, 180}}};
  EXPECT_TRUE(Uncovered(tiles, kWhole, kCell).empty());
}

Quad QuadOver(const Box& box, int order, bool opaque) {
  // A texture of its own for each order; never used.
  return {reinterpret_cast<SDL_Texture*>(static_cast<std::intptr_t>(order + 100)),
          {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}},
          {Vec2{0}, Vec2{1}},
          {255, 255, 255, 255},
          kWhole,
          order,
          0,
          opaque,
          opaque ? box : Box{},
          -1};
}

TEST(CoverTest, WhatOpaqueQuadsCoverIsLeftOutOfWhatIsDrawnBeforeThem) {
  const Box field{{60.2f, 40.6f}, {250.5f, 150}};
  std::vector<Quad> quads{QuadOver(kWhole, -30, true), QuadOver({{70, 70}, {120, 120}}, -25, false),
                          QuadOver({{0, 0}, {320, 20}}, -25, false), QuadOver(field, -20, true),
                          QuadOver({{0, 0}, {40, 40}}, 10, false)};
  const std::vector<std::vector<Box>> shown = HideCovered(quads, kDisplay);

  // The small quad under the field is gone; the rest stay, in order.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[1].corners[0], Vec2(0, 0));
  EXPECT_EQ(quads[2].order, -20);
  // Over the field nothing is hidden.
  EXPECT_EQ(quads[2].shown, -1);
  EXPECT_EQ(quads[3].shown, -1);

  const std::vector<Batch> batches = MakeBatches(quads, kDisplay, shown);
  ASSERT_EQ(batches.size(), 4u);
  // The backdrop is opaque and large: it goes unblended, around the field.
  EXPECT_TRUE(batches[0].opaque);
  ExpectPiecesAroundCovers(batches[0].pieces, {field});
  // All but the cells wholly in the field: five across, two down.
  float drawn = 0;
  for (const Box& piece : batches[0].pieces) drawn += piece.Size().x * piece.Size().y;
  EXPECT_EQ(drawn, kWhole.Size().x * kWhole.Size().y - 5 * 2 * kCell * kCell);
  EXPECT_FALSE(batches[1].opaque);
  EXPECT_TRUE(batches[2].opaque);
  EXPECT_EQ(batches[2].pieces, std::vector<Box>{kWhole});
  EXPECT_FALSE(batches[3].opaque);
}

}  // namespace
}  // namespace ember
