/*
 * Checks SplitRepeating, which cuts a quad whose texture coordinates run past 0..1 into pieces
 * that each lie within one repeat. The cases show different stretches of texture on the same 200 x
 * 100 quad. The test works out the unwrapped coordinate at the corners of a piece and compares it
 * with the one the piece carries. A separate test covers a stretch with too many repeats to cut.
 */
#include "engine/render/textured_quad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

// Pieces is the number of repeats touched across times the number touched down: -0.75..1.5 touches
// three and 0..2 touches two, which makes 6.
struct RepeatCase {
  Vector2 From;
  Vector2 To;
  std::size_t Pieces;
};

class SplitRepeatingTest : public ::testing::TestWithParam<RepeatCase> {};

// The axis-aligned quad (100, 50)..(300, 150) showing texture coordinates From..To.
TexturedQuad QuadShowing(const RepeatCase& c) {
  return {{Vector2(100, 50), Vector2(300, 50), Vector2(300, 150), Vector2(100, 150)},
          {c.From, Vector2(c.To.x, c.From.y), c.To, Vector2(c.From.x, c.To.y)}};
}

// The unwrapped texture coordinate the original quad has at a point.
Vector2 UvAt(const RepeatCase& c, const Vector2& point) {
  // The point (200, 100) is halfway along both sides, so it gives (0.5, 0.5) and with it the
  // middle of From..To.
  const Vector2 along = (point - Vector2(100, 50)) / Vector2(200, 100);
  return glm::mix(c.From, c.To, along);
}

TEST_P(SplitRepeatingTest, PiecesCoverTheQuadAndEachShowsOneRepeat) {
  const RepeatCase c = GetParam();
  const auto pieces = SplitRepeating(QuadShowing(c));
  ASSERT_EQ(pieces.size(), c.Pieces);
  float area = 0;
  for (const auto& piece : pieces) {
    // Corner 2 lies opposite corner 0, so their differences are the sides of the piece. A gap or
    // an overlap would move the sum away from 20000.
    area += (piece.Corners[2].x - piece.Corners[0].x) * (piece.Corners[2].y - piece.Corners[0].y);
    // Every corner shows the original coordinate less the same whole repeat.
    const Vector2 repeat = UvAt(c, piece.Corners[0]) - piece.Uvs[0];
    EXPECT_NEAR(repeat.x, std::round(repeat.x), 1e-3f);
    EXPECT_NEAR(repeat.y, std::round(repeat.y), 1e-3f);
    for (std::size_t i = 0; i < 4; ++i) {
      // The bounds have no tolerance: a coordinate even slightly outside 0..1 fails.
      EXPECT_GE(piece.Uvs[i].x, 0.0f);
      EXPECT_LE(piece.Uvs[i].x, 1.0f);
      EXPECT_GE(piece.Uvs[i].y, 0.0f);
      EXPECT_LE(piece.Uvs[i].y, 1.0f);
      const Vector2 shown = UvAt(c, piece.Corners[i]) - piece.Uvs[i];
      EXPECT_NEAR(shown.x, repeat.x, 1e-3f) << "corner " << i;
      EXPECT_NEAR(shown.y, repeat.y, 1e-3f) << "corner " << i;
    }
  }
  EXPECT_NEAR(area, 200.0f * 100.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SplitRepeatingTest,
                         ::testing::Values(RepeatCase{{0, 0}, {1, 1}, 1},                // no wrap
                                           RepeatCase{{0.25f, 0}, {1.25f, 1}, 2},        // scrolled sideways
                                           RepeatCase{{0, -0.4f}, {1, 0.6f}, 2},         // scrolled down
                                           RepeatCase{{0.5f, 0.5f}, {1.5f, 1.5f}, 4},    // both ways
                                           RepeatCase{{0, 0}, {3, 1}, 3},                // tiled three times
                                           RepeatCase{{-0.75f, 0}, {1.5f, 2}, 6},        // tiled and scrolled
                                           RepeatCase{{1000.5f, 0}, {1001.5f, 1}, 2},    // a long scroll
                                           RepeatCase{{0.2f, 0.2f}, {0.8f, 0.8f}, 1}));  // a part, no wrap

TEST(SplitRepeating, TooManyRepeatsShowTheTextureOnce) {
  // One piece for each repeat would make 100 x 100 = 10000 quads. The piece count of 0 in this
  // case is not read.
  const auto pieces = SplitRepeating(QuadShowing({{0, 0}, {100, 100}, 0}));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].Uvs[0], Vector2(0, 0));
  EXPECT_EQ(pieces[0].Uvs[2], Vector2(1, 1));
  EXPECT_EQ(pieces[0].Corners[2], Vector2(300, 150));
}

}  // namespace
}  // namespace Engine::Testing
