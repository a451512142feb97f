#include "engine/ui/nine_slice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

std::array<Vector2, 4> Rect(float left, float bottom, float right, float top) {
  return {Vector2(left, bottom), Vector2(right, bottom), Vector2(right, top), Vector2(left, top)};
}

// The distinct x (or y) edges of the parts on the screen, or in the texture, in order.
std::vector<float> EdgesOf(const NineSlice& slices, int axis, bool texture = false) {
  std::set<float> edges;
  for (const TexturedQuad& quad : slices.Quads()) {
    for (int corner = 0; corner < 4; ++corner) edges.insert((texture ? quad.Uvs : quad.Corners)[corner][axis]);
  }
  // Edges a rounding apart are one edge.
  std::vector<float> distinct;
  for (const float edge : edges) {
    if (distinct.empty() || edge - distinct.back() > 1e-4f) distinct.push_back(edge);
  }
  return distinct;
}

MATCHER_P(EdgesAre, expected, "") {
  if (arg.size() != expected.size()) return false;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (std::abs(arg[i] - expected[i]) > 1e-4f) return false;
  }
  return true;
}

TEST(NineSliceTest, CornersKeepTheirSizeAtEveryRectangleSizeAndShrinkAlikeWhereBothDoNotFit) {
  // A sprite whose left and right borders are a quarter of it each, its bottom and top a
  // fifth; drawn 20 px left and right, 10 px at the bottom and top.
  const Border uvBorder{0.25f, 0.2f, 0.25f, 0.2f};
  const Border screen{20, 10, 20, 10};
  const struct {
    float Left, Bottom, Right, Top;
    std::size_t Parts;
    std::vector<float> Xs, Ys;
  } cases[] = {
      {0, 0, 300, 100, 9, {0, 20, 280, 300}, {0, 10, 90, 100}},
      {100, 50, 140, 70, 4, {100, 120, 140}, {50, 60, 70}},    // exactly the borders: no middle
      {100, 50, 120, 60, 4, {100, 110, 120}, {50, 55, 60}},    // half the borders: both halve
      {10, 10, 50, 200, 6, {10, 30, 50}, {10, 20, 190, 200}},  // no middle column
  };
  for (const auto& c : cases) {
    const NineSlice slices = NineSlice::Cut(Rect(c.Left, c.Bottom, c.Right, c.Top), {0, 0}, {1, 1}, uvBorder, screen);
    const std::string where =
        "rectangle " + std::to_string(c.Right - c.Left) + " x " + std::to_string(c.Top - c.Bottom);
    EXPECT_EQ(slices.Quads().size(), c.Parts) << where;
    EXPECT_THAT(EdgesOf(slices, 0), EdgesAre(c.Xs)) << where;
    EXPECT_THAT(EdgesOf(slices, 1), EdgesAre(c.Ys)) << where;
  }
}

TEST(NineSliceTest, EachPartShowsItsOwnPartOfTheSpritesRegion) {
  // The sprite is the middle of a sheet: u 0.5..0.75, v 0..0.5.
  const NineSlice slices =
      NineSlice::Cut(Rect(0, 0, 200, 200), {0.5f, 0.0f}, {0.75f, 0.5f}, {0.05f, 0.1f, 0.05f, 0.1f}, {30, 30, 30, 30});
  ASSERT_EQ(slices.Quads().size(), 9u);
  EXPECT_THAT(EdgesOf(slices, 0, true), EdgesAre(std::vector<float>{0.5f, 0.55f, 0.7f, 0.75f}));
  EXPECT_THAT(EdgesOf(slices, 1, true), EdgesAre(std::vector<float>{0.0f, 0.1f, 0.4f, 0.5f}));
  // Bottom left first, top right last; each quad's corners in drawing order.
  const TexturedQuad& first = slices.Quads().front();
  EXPECT_EQ(first.Corners, Rect(0, 0, 30, 30));
  EXPECT_EQ(first.Uvs[0], Vector2(0.5f, 0.0f));
  EXPECT_NEAR(first.Uvs[2].x, 0.55f, 1e-6f);
  EXPECT_NEAR(first.Uvs[2].y, 0.1f, 1e-6f);
  EXPECT_EQ(slices.Quads().back().Corners, Rect(170, 170, 200, 200));
}

TEST(NineSliceTest, NoBorderIsOnePartOverTheWholeRectangle) {
  const NineSlice slices = NineSlice::Cut(Rect(5, 5, 65, 25), {0, 0}, {1, 1}, Border(0.0f), Border(0.0f));
  ASSERT_EQ(slices.Quads().size(), 1u);
  EXPECT_EQ(slices.Quads()[0].Corners, Rect(5, 5, 65, 25));
}

// A sliced image on a canvas of one unit per pixel.
class SlicedImageTest : public UiFixture {};

TEST_F(SlicedImageTest, TheBorderIsDrawnInCanvasUnitsOfItsRectangle) {
  GameObject* canvas =
      Spawn("Panel", R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas"}],
    "children": [{"name": "Panel", "transform": {"$type": "RectTransform", "SizeDelta": [300, 200]},
                  "components": [{"$type": "Image", "Type": "Sliced", "Border": [16, 16, 16, 16],
                                  "PixelsPerUnitMultiplier": 0.5}]}]})");
  auto* panel = canvas->GetTransform().Find("Panel")->AsRectTransform();
  panel->GetGameObject().GetComponent<Image>()->SetSprite(
      std::make_shared<Sprite>(std::make_shared<FakeTexture>(64, 64)));
  for (const float scale : {1.0f, 2.0f}) {
    panel->SetLocalScale({scale, scale, 1});
    Frame();
    const auto quads = Graphics().Quads();
    ASSERT_EQ(quads.size(), 9u) << "scale " << scale;
    // 16 sprite pixels at half a pixel per unit: 32 units, times the scale on the screen.
    EXPECT_EQ(quads.front().Corners[2] - quads.front().Corners[0], Vector2(32 * scale)) << "scale " << scale;
    EXPECT_EQ(quads.front().Uvs[2], Vector2(0.25f)) << "scale " << scale;
  }
}

}  // namespace
}  // namespace Engine::Testing
