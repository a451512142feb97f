/*
 * Checks where a vertical layout group and a safe area panel put their rects, as exact screen
 * positions with y growing upwards. Group writes a canvas template around the given settings,
 * Spawn instantiates it, and Placed runs a frame before reading the rects, because layout happens
 * as part of a frame. The screen is 1000 x 800 and the group is centred on it. Unless a test
 * replaces the third child, the stack consists of A, B and C, with an inactive child between A and
 * B that must take up no room.
 */
#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// A 400 x 600 group at 300..700 x 100..700 with children of the given heights (and
// widths), the second inactive.
std::string Group(const std::string& settings, const std::string& thirdChild = "") {
  auto child = [](const std::string& name, int width, int height, bool active) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "transform": {"$type": "RectTransform", "SizeDelta": [)" + std::to_string(width) + ", " +
           std::to_string(height) + "]}}";
  };
  const std::string third = thirdChild.empty() ? child("C", 80, 80, true) : thirdChild;
  return R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas"}],
    "children": [{"name": "Group", "transform": {"$type": "RectTransform", "SizeDelta": [400, 600]},
                  "components": [{"$type": "VerticalLayoutGroup", )" +
         settings + R"(}],
                  "children": [)" +
         child("A", 100, 100, true) + "," + child("Hidden", 100, 70, false) + "," + child("B", 200, 50, true) + "," +
         third + "]}]}";
}

class LayoutTest : public UiFixture {
 protected:
  // Each child's screen rect after a drawn frame, as {x, y, width, height}.
  std::vector<Vector4> Placed(GameObject& canvas, std::initializer_list<const char*> names) {
    // Positions are stale until a frame has laid out the tree.
    Frame();
    std::vector<Vector4> rects;
    for (const char* name : names) {
      // Gives null for a child with a plain transform, so each named child needs a RectTransform.
      const auto* rect = dynamic_cast<RectTransform*>(canvas.GetTransform().Find(std::string("Group/") + name));
      const ScreenRect screen = rect->GetScreenRect();
      rects.emplace_back(screen.Min.x, screen.Min.y, screen.Size.x, screen.Size.y);
    }
    return rects;
  }
};

TEST_F(LayoutTest, StacksActiveChildrenFromTheTopInsideThePadding) {
  // Inside the padding the group spans x 305 to 685 and has its top at 700 - 20 = 680. A starts at
  // 680 - 100 = 580, B at 580 - 10 - 50 = 520 and C at 520 - 10 - 80 = 430. The hidden child adds
  // neither its 70 nor a second spacing, and the widths stretch to 380.
  GameObject* canvas = Spawn("Stack", Group(R"("Spacing": 10, "Padding": {"Left": 5, "Right": 15, "Top": 20})"));
  EXPECT_EQ(Placed(*canvas, {"A", "B", "C"}),
            (std::vector<Vector4>{{305, 580, 380, 100}, {305, 520, 380, 50}, {305, 430, 380, 80}}));
}

TEST_F(LayoutTest, WhereNobodySeesTheFramesNothingIsDrawnButTheTreeIsStillLaidOut) {
  Graphics().SetShowsFrames(false);
  // C carries an image here, so that there is something that could be drawn.
  GameObject* canvas = Spawn("Stack", Group(R"("Spacing": 10, "Padding": {"Left": 5, "Right": 15, "Top": 20})",
                                            R"({"name": "C", "transform": {"$type": "RectTransform",
                                                "SizeDelta": [80, 80]}, "components": [{"$type": "Image"}]})"));
  // The same rects as when frames are shown.
  EXPECT_EQ(Placed(*canvas, {"A", "B", "C"}),
            (std::vector<Vector4>{{305, 580, 380, 100}, {305, 520, 380, 50}, {305, 430, 380, 80}}));
  EXPECT_TRUE(Graphics().Draws().empty());

  Graphics().SetShowsFrames(true);
  Frame();
  // C's image is the only graphic in the tree.
  EXPECT_EQ(Graphics().Quads().size(), 1u);
}

TEST_F(LayoutTest, ChildrenKeepTheirWidthsAlignedAndTheStackSitsAsAligned) {
  // Half of 330 is 165, so A's top is at 700 - 165 - 20 = 515 and its bottom at 415. The right
  // edges meet at 685, which puts the 200 wide B at 485.
  GameObject* canvas = Spawn("Stack", Group(R"("Spacing": 10, "Padding": {"Left": 5, "Right": 15, "Top": 20},
    "ChildForceExpandWidth": false, "ChildAlignment": "MiddleRight")"));
  // The stack is 20 + 100 + 10 + 50 + 10 + 80 = 270 high; the 330 left over is split.
  EXPECT_EQ(Placed(*canvas, {"A", "B", "C"}),
            (std::vector<Vector4>{{585, 415, 100, 100}, {485, 355, 200, 50}, {605, 265, 80, 80}}));

  canvas->GetTransform().Find("Group")->GetGameObject().GetComponent<VerticalLayoutGroup>()->SetChildAlignment(
      TextAlignment::UpperCenter);
  // The stack is back at the top, and each child is centred on 495, the middle of 305 to 685: A at
  // 445, B at 395, C at 455.
  EXPECT_EQ(Placed(*canvas, {"A", "B", "C"}),
            (std::vector<Vector4>{{445, 580, 100, 100}, {395, 520, 200, 50}, {455, 430, 80, 80}}));
}

TEST_F(LayoutTest, FitsItsHeightToTheStackAndGivesLabelsTheHeightOfTheirText) {
  // 76 characters at 10 px wrap at 380 px into two lines of 20.
  const std::string label = R"({"name": "C", "transform": {"$type": "RectTransform", "SizeDelta": [10, 10]},
    "components": [{"$type": "Text", "FontSize": 20, "Text": ")" +
                            std::string(76, 'x') + R"("}]})";
  // The label's own size of 10 x 10 must not survive: its width comes from the group and its
  // height from the wrapped text.
  GameObject* canvas =
      Spawn("Stack", Group(R"("Spacing": 10, "Padding": {"Left": 5, "Right": 15, "Top": 20, "Bottom": 4},
    "ChildControlHeight": true, "FitHeightToChildren": true)",
                           label));
  // 20 + 100 + 10 + 50 + 10 + 40 + 4 = 234 high, about the group's centre at 400.
  const auto* group = dynamic_cast<RectTransform*>(canvas->GetTransform().Find("Group"));
  // 234 about 400 puts the group's top at 517; less the padding of 20 and A's 100 this gives 397.
  EXPECT_EQ(Placed(*canvas, {"A", "B", "C"}),
            (std::vector<Vector4>{{305, 397, 380, 100}, {305, 337, 380, 50}, {305, 287, 380, 40}}));
  EXPECT_EQ(group->GetScreenRect().Size.y, 234);
  // 400 - 234 / 2, which is also C's bottom at 287 less the bottom padding of 4.
  EXPECT_EQ(group->GetScreenRect().Min.y, 283);
}

TEST_F(LayoutTest, AWideGroupFlowsItsChildrenIntoColumnsOfAtLeastTheMinimumWidth) {
  struct Case {
    float MinColumnWidth;
    std::vector<Vector4> Expected;
  };
  // 380 px inside the padding: two columns of 185 fit 150, one fits 200, and three
  // children never make more than three columns. Children hang from their row's top; the
  // next row starts below the tallest.
  const Case cases[] = {
      {150, {{305, 580, 185, 100}, {500, 630, 185, 50}, {305, 490, 185, 80}}},
      {200, {{305, 580, 380, 100}, {305, 520, 380, 50}, {305, 430, 380, 80}}},
      {10, {{305, 580, 120, 100}, {435, 630, 120, 50}, {565, 600, 120, 80}}},
  };
  // Two columns of 150 need 310 with their spacing and three would need 470, so there are two of
  // (380 - 10) / 2 = 185. A and B share the top at 680, and C's row starts at 580 - 10 = 570,
  // giving 490. With a minimum of 10 the three columns are (380 - 20) / 3 = 120 wide.
  for (const Case& c : cases) {
    // The loop variable must stay a reference into the array: its offset numbers the templates
    // Columns0 to Columns2.
    GameObject* canvas = Spawn("Columns" + std::to_string(&c - cases), Group(R"("Spacing": 10, "Padding": {"Left": 5, "Right": 15, "Top": 20},
      "MinColumnWidth": )" + std::to_string(c.MinColumnWidth)));
    EXPECT_EQ(Placed(*canvas, {"A", "B", "C"}), c.Expected) << c.MinColumnWidth;
    // Removed, with a frame run, before the next case spawns its own canvas.
    Destroy(*canvas);
    Frame();
  }
}

TEST_F(LayoutTest, ASafeAreaPanelCoversTheSafePartOfTheScreen) {
  // The size and position given in the template are there to be overridden by the safe area.
  GameObject* canvas =
      Spawn("Safe", R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas", "ReferenceResolution": [500, 400]}],
    "children": [{"name": "Safe", "transform": {"$type": "RectTransform", "SizeDelta": [10, 10], "AnchoredPosition": [30, 40]},
                  "components": [{"$type": "SafeArea"}]}]})");
  Frame();
  const auto* safe = dynamic_cast<RectTransform*>(canvas->GetTransform().Find("Safe"));
  EXPECT_EQ(safe->GetScreenRect().Min, Vector2(0, 0));
  // The safe part here is the whole screen.
  EXPECT_EQ(safe->GetScreenRect().Size, Vector2(1000, 800));
  // In canvas units, at two pixels per unit from the 500 x 400 reference.
  EXPECT_EQ(safe->GetSize(), Vector2(500, 400));
}

}  // namespace
}  // namespace Engine::Testing
