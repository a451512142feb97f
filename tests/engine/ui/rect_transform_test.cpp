/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle on the 1000 x 800 screen. A table of cases lays one element straight into a canvas;
 * the other tests cover nesting under a scaled parent, conversion between pixels and canvas units,
 * and fields read from JSON templates. Rectangles are read right after the setters or the spawn,
 * with no frame run in between, so layout has to be up to date on request.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// One row of the layout table. The size is the anchor span times the parent's size plus SizeDelta,
// and the pivot lands at its place between the anchors plus AnchoredPosition. For the last row the
// width is 0.5 * 1000 + 10 = 510 and the left edge 250 + 5 = 255. Expected holds the bottom left
// corner, then the size, in pixels with y upwards.
struct RectCase {
  const char* Name;
  Vector2 AnchorMin;
  Vector2 AnchorMax;
  Vector2 Pivot;
  Vector2 SizeDelta;
  Vector2 AnchoredPosition;
  ScreenRect Expected;
};

// Laid out directly in a 1000 x 800 canvas at one pixel per unit.
const RectCase kCases[] = {
    {"CentredDefault", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {{450, 350}, {100, 100}}},
    {"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {200, 50}, {10, 20}, {{10, 20}, {200, 50}}},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 40}, {-5, -5}, {{895, 755}, {100, 40}}},
    {"PivotPlacesTheRect", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {100, 100}, {0, 0}, {{400, 400}, {100, 100}}},
    {"StretchedFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1000, 800}}},
    {"StretchedInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {{10, 20}, {980, 760}}},
    {"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, -40}, {{0, 640}, {1000, 120}}},
    {"StretchedMiddleWithPivotAtCorner", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {10, 10}, {5, 5},
     {{255, 205}, {510, 410}}},
};

// WithParamInterface is mixed in so that TEST_P and TEST_F can share this fixture. The TEST_F
// tests must not call GetParam, which has a value only inside a parameterised test.
class RectTransformTest : public UiFixture, public ::testing::WithParamInterface<RectCase> {
 protected:
  // No reference resolution is set here, so one canvas unit is one pixel until a test sets one.
  RectTransform& MakeCanvas() {
    RectTransform& root = CreateRect("Canvas", nullptr);
    root.GetGameObject().AddComponent<Canvas>();
    return root;
  }
};

TEST_P(RectTransformTest, LaysOutInsideTheParentRect) {
  const RectCase& c = GetParam();
  RectTransform& rect = CreateRect("Element", &MakeCanvas());
  rect.SetAnchorMin(c.AnchorMin);
  rect.SetAnchorMax(c.AnchorMax);
  rect.SetPivot(c.Pivot);
  rect.SetSizeDelta(c.SizeDelta);
  rect.SetAnchoredPosition(c.AnchoredPosition);
  const ScreenRect got = rect.GetScreenRect();
  EXPECT_EQ(got.Min, c.Expected.Min);
  EXPECT_EQ(got.Size, c.Expected.Size);
  // GetSize can be compared with the same numbers because this canvas has one pixel per unit.
  EXPECT_EQ(rect.GetSize(), c.Expected.Size);
}

// Each Name becomes part of a test name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RectCase>& test) { return std::string(test.param.Name); });

TEST_F(RectTransformTest, ChildrenFollowTheirParentAndItsScaleAboutThePivot) {
  RectTransform& panel = CreateRect("Panel", &MakeCanvas());
  panel.SetSizeDelta({200, 100});
  RectTransform& corner = CreateRect("Corner", &panel);
  corner.SetAnchorMin({0, 0});
  corner.SetAnchorMax({0, 0});
  corner.SetPivot({0, 0});
  corner.SetSizeDelta({50, 50});
  // The 200 x 100 panel is centred on (500, 400), so its bottom left corner, where this child is
  // anchored, is at (400, 350).
  EXPECT_EQ(corner.GetScreenRect().Min, Vector2(400, 350));

  // Doubling about the centred pivot keeps (500, 400) in place and makes the panel 400 x 200,
  // which moves its corner to (300, 300). The child moves along and its 50 units become 100 px.
  panel.SetLocalScale({2, 2, 1});
  EXPECT_EQ(panel.GetScreenRect().Min, Vector2(300, 300));
  EXPECT_EQ(panel.GetScreenRect().Size, Vector2(400, 200));
  EXPECT_EQ(corner.GetScreenRect().Min, Vector2(300, 300));
  EXPECT_EQ(corner.GetScreenRect().Size, Vector2(100, 100));
  EXPECT_EQ(corner.GetPixelsPerUnit(), Vector2(2, 2));
  // The corners run from the bottom left to the bottom right, top right and top left.
  EXPECT_EQ(corner.GetWorldCorners(),
            (std::array<Vector2, 4>{Vector2(300, 300), Vector2(400, 300), Vector2(400, 400), Vector2(300, 400)}));
}

TEST_F(RectTransformTest, SizeAndMovesKeepTheAnchorsAndConvertFromPixels) {
  RectTransform& canvas = MakeCanvas();
  canvas.GetGameObject().GetComponent<Canvas>()->SetReferenceResolution({2000, 1600});  // 0.5 px per unit
  RectTransform& bar = CreateRect("Bar", &canvas);
  bar.SetAnchorMin({0, 0});
  bar.SetAnchorMax({1, 0});
  bar.SetPivot({0, 0});
  // The anchors span the full 2000 units, so a width of 1500 is stored as a delta of 1500 - 2000 =
  // -500 and covers 750 px.
  bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 1500);
  EXPECT_EQ(bar.GetSizeDelta().x, -500);
  EXPECT_EQ(bar.GetScreenRect().Size.x, 750);

  // At 0.5 px per unit a move of 10 and 30 px is 20 and 60 units.
  bar.MoveByScreenPixels({10, 30});
  EXPECT_EQ(bar.GetAnchoredPosition(), Vector2(20, 60));
  EXPECT_EQ(bar.GetScreenRect().Min, Vector2(10, 30));
}

TEST_F(RectTransformTest, TemplatesSetTheFieldsInTheTransformBlockAndOverridesChangeThem) {
  // The prefab has to be written before the spawn below, whose children refer to it.
  WriteResource("UI/Badge.json", R"({"$type": "GameObject", "name": "Badge",
    "transform": {"$type": "RectTransform", "AnchorMin": [1, 1], "AnchorMax": [1, 1], "Pivot": [1, 1],
                  "SizeDelta": [80, 40], "AnchoredPosition": [-10, -10]}})");
  GameObject* canvas = Spawn("Screen", R"({"$type": "GameObject", "name": "Screen",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}],
    "children": [{"$prefab": "UI/Badge"},
                 {"$prefab": "UI/Badge", "name": "Lower", "transform": {"AnchoredPosition": [-10, -100]}},
                 {"name": "Broken", "transform": {"$type": "RectTransform", "SizeDelta": "big"}}]})");
  ASSERT_NE(canvas, nullptr);
  const auto* badge = dynamic_cast<RectTransform*>(canvas->GetTransform().Find("Badge"));
  const auto* lower = dynamic_cast<RectTransform*>(canvas->GetTransform().Find("Lower"));
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(lower, nullptr);
  // Measured from the top right corner: 1000 - 10 - 80 = 910 and 800 - 10 - 40 = 750. The override
  // of Lower changes only y, giving 800 - 100 - 40 = 660, and keeps the size from the prefab.
  EXPECT_EQ(badge->GetScreenRect().Min, Vector2(910, 750));
  EXPECT_EQ(lower->GetScreenRect().Min, Vector2(910, 660));
  EXPECT_EQ(lower->GetSizeDelta(), Vector2(80, 40));
  // A field of the wrong type is reported with its object and field name, and the rest of the
  // template still spawns.
  EXPECT_TRUE(Captured().Contains("RectTransform on 'Broken': 'SizeDelta': expected an object or an array"));
}

}  // namespace
}  // namespace Engine::Testing
