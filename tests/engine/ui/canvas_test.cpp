/*
 * Checks how canvases scale to the screen and what they draw, in which order and with which tint,
 * text style and box. The scale cases run from a table through one parameterised test. The drawing
 * tests spawn template canvases, run a frame and inspect the draws recorded by the fake graphics,
 * either as a list of label texts or field by field. Changes to objects, canvases or cameras show
 * up only after the next Frame, because the recorded draws belong to a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// Filled by position in the table below. Mode comes last with a default, so that only the Expand
// cases need to give it.
struct ScaleCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* Name;
  Vector2 Screen;
  Vector2 Reference;
  // 0 follows the width ratio and 1 the height ratio; values between blend the two.
  float Match;
  float Expected;
  ScreenMatchMode Mode = ScreenMatchMode::MatchWidthOrHeight;
};

// The width ratio is Screen.x / Reference.x and the height ratio Screen.y / Reference.y. At 540 x
// 960 both are 0.5, so the match cannot matter. For 411 x 960 they are about 0.38 and 0.5, and
// Expand takes 0.38; for the square screen they are about 0.95 and 0.53, and it takes the
// height's.
const ScaleCase kScaleCases[] = {
    {"ReferenceSize", {1080, 1920}, {1080, 1920}, 0.0f, 1.0f},
    {"HalfSizeEitherWay", {540, 960}, {1080, 1920}, 0.7f, 0.5f},
    {"LandscapeMatchingWidth", {1920, 1080}, {1080, 1920}, 0.0f, 1920.0f / 1080.0f},
    {"LandscapeMatchingHeight", {1920, 1080}, {1080, 1920}, 1.0f, 1080.0f / 1920.0f},
    // Halfway in log space: the geometric mean of 16/9 and 9/16.
    {"LandscapeHalfway", {1920, 1080}, {1080, 1920}, 0.5f, 1.0f},
    {"NoReferenceKeepsPixels", {1920, 1080}, {0, 0}, 0.5f, 1.0f},
    // Expand fits the whole reference: the smaller ratio, whatever the match says.
    {"ExpandLandscape", {1920, 1080}, {1080, 1920}, 0.5f, 1080.0f / 1920.0f, ScreenMatchMode::Expand},
    {"ExpandNarrowPortrait", {411, 960}, {1080, 1920}, 0.5f, 411.0f / 1080.0f, ScreenMatchMode::Expand},
    {"ExpandSquare", {1024, 1024}, {1080, 1920}, 0.0f, 1024.0f / 1920.0f, ScreenMatchMode::Expand},
};

class CanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesByTheReferenceResolution) {
  const ScaleCase& c = GetParam();
  // Set before the canvas exists, so it never sees the default screen.
  Graphics().SetScreenSize(c.Screen);
  RectTransform& root = CreateRect("Canvas", nullptr);
  auto* canvas = root.GetGameObject().AddComponent<Canvas>();
  canvas->SetReferenceResolution(c.Reference);
  canvas->SetMatchWidthOrHeight(c.Match);
  canvas->SetScreenMatchMode(c.Mode);
  EXPECT_NEAR(canvas->GetScaleFactor(), c.Expected, 1e-5f);
  // The canvas covers the screen, measured in its own units.
  EXPECT_NEAR(root.GetSize().x, c.Screen.x / c.Expected, 1e-2f);
  // Its screen rect is in pixels again: the size in units times the scale gives back the screen.
  EXPECT_NEAR(root.GetScreenRect().Size.y, c.Screen.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaleTest, ::testing::ValuesIn(kScaleCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& test) { return std::string(test.param.Name); });

class CanvasDrawTest : public UiFixture {
 protected:
  // The text of each drawn label, in drawing order.
  std::vector<std::string> DrawnLabels() {
    std::vector<std::string> labels;
    for (const auto& draw : Graphics().Draws()) {
      // Image quads are left out, so the order compared is that of the labels alone.
      if (draw.IsText()) labels.push_back(draw.Text);
    }
    return labels;
  }
};

// A canvas named after its sorting order holding labels "<order>.<child path>".
std::string LabelledCanvas(int order) {
  // LabelledCanvas(5) holds "5.A" with children "5.A1" and "5.A2", followed by "5.B".
  const std::string o = std::to_string(order);
  // Children are passed in as finished JSON, so the innermost labels are built first; an empty
  // string makes a leaf.
  auto label = [&](const std::string& name, const std::string& children) {
    return R"({"name": ")" + name + R"(", "transform": {"$type": "RectTransform"},
               "components": [{"$type": "Text", "Text": ")" + o + "." + name + R"("}], "children": [)" + children + "]}";
  };
  return R"({"$type": "GameObject", "name": "Canvas)" + o + R"(", "transform": {"$type": "RectTransform"},
             "components": [{"$type": "Canvas", "SortingOrder": )" + o + R"(}],
             "children": [)" + label("A", label("A1", "") + "," + label("A2", "")) + "," + label("B", "") + "]}";
}

TEST_F(CanvasDrawTest, DrawsParentsBeforeChildrenAndCanvasesBySortingOrder) {
  // Spawned in the opposite order to their sorting, so drawing by age would fail the test.
  Spawn("Top", LabelledCanvas(5));
  Spawn("Bottom", LabelledCanvas(-1));
  Frame();
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"-1.A", "-1.A1", "-1.A2", "-1.B", "5.A", "5.A1", "5.A2", "5.B"}));
}

TEST_F(CanvasDrawTest, SkipsInactiveObjectsDisabledGraphicsAndStoppedCanvases) {
  GameObject* top = Spawn("Top", LabelledCanvas(5));
  GameObject* bottom = Spawn("Bottom", LabelledCanvas(1));
  // Each way of hiding is used once: an inactive object takes its children A1 and A2 with it, a
  // disabled Text hides just itself, and a disabled canvas hides all its labels.
  top->GetTransform().Find("A")->GetGameObject().SetActive(false);
  top->GetTransform().Find("B")->GetGameObject().GetComponent<Text>()->SetEnabled(false);
  bottom->GetComponent<Canvas>()->SetEnabled(false);
  Frame();
  EXPECT_TRUE(DrawnLabels().empty());

  bottom->GetComponent<Canvas>()->SetEnabled(true);
  // The canvas moves from order 1 to 9 and so passes the one at 5. "5.B" stays missing because its
  // Text is still disabled.
  bottom->GetComponent<Canvas>()->SetSortingOrder(9);
  top->GetTransform().Find("A")->GetGameObject().SetActive(true);
  Frame();
  // The labels keep the order they were made with; the canvas now draws above order 5.
  EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"5.A", "5.A1", "5.A2", "1.A", "1.A1", "1.A2", "1.B"}));
}

TEST_F(CanvasDrawTest, CameraCanvasesDrawWhileTheirCameraIsActiveAndAsOverlaysWithoutOne) {
  // A bare object is enough here; the canvas is tested on whether it exists and is active.
  GameObject* camera = GameObject::Create("Main Camera");
  Spawn("Camera", R"({"$type": "GameObject", "name": "Camera", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas", "RenderMode": "ScreenSpaceCamera"}, {"$type": "Text", "Text": "hud"}]})")
      ->GetComponent<Canvas>()
      ->SetWorldCamera(camera);
  Frame();
  EXPECT_EQ(DrawnLabels(), std::vector<std::string>{"hud"});
  // An inactive camera hides the canvas, whereas a destroyed one leaves it without a camera and it
  // draws as an overlay.
  camera->SetActive(false);
  Frame();
  EXPECT_TRUE(DrawnLabels().empty());
  Destroy(*camera);
  Frame();
  Frame();
  EXPECT_EQ(DrawnLabels(), std::vector<std::string>{"hud"});
}

TEST_F(CanvasDrawTest, ImagesFillTheirRectWithTheSpriteAndGroupsMultiplyAlpha) {
  // The reference is twice the 1000 x 800 screen in both directions, so the scale is 0.5 and every
  // size below is halved.
  GameObject* canvas = Spawn("Panel", R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas", "ReferenceResolution": [2000, 1600]}],
    "children": [{"name": "Group", "transform": {"$type": "RectTransform"},
                  "components": [{"$type": "CanvasGroup", "Alpha": 0.5}],
                  "children": [{"name": "Icon", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100]},
                                "components": [{"$type": "Image", "Color": [1, 0, 0, 0.8]}]},
                               {"name": "Label", "transform": {"$type": "RectTransform", "SizeDelta": [400, 60]},
                                "components": [{"$type": "Text", "Text": "<color=#FF0000>7</color> coins",
                                                "FontSize": 40, "Alignment": "MiddleLeft", "OutlineWidth": 6,
                                                "OutlineColor": [0, 0, 0.2, 0.8]}]}]}]})");
  // Held by the test as well, so the pointer compared with the draw stays valid.
  const auto texture = std::make_shared<FakeTexture>(200, 100);
  canvas->GetTransform().Find("Group/Icon")->GetGameObject().GetComponent<Image>()->SetSprite(
      std::make_shared<Sprite>(texture, PixelRect{Vector2(0.0f), Vector2(200, 100)}, Vector2(0.5f), 100.0f));
  Frame();
  const auto& draws = Graphics().Draws();
  // The canvas and the group draw nothing themselves. The test stops here on a wrong count, since
  // the lines below index both draws.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].QuadTexture, texture.get());
  // 200 x 100 units at half a pixel per unit, centred on the 1000 x 800 screen.
  EXPECT_EQ(draws[0].Corners,
            (std::array<Vector2, 4>{Vector2(450, 375), Vector2(550, 375), Vector2(550, 425), Vector2(450, 425)}));
  // The image's alpha 0.8 times the group's 0.5.
  EXPECT_EQ(draws[0].Tint, (Color{1, 0, 0, 0.4f}));
  // The markup reaches the graphics unparsed.
  EXPECT_EQ(draws[1].Text, "<color=#FF0000>7</color> coins");
  // Font size 40 at scale 0.5.
  EXPECT_EQ(draws[1].Style.Size, 20.0f);
  EXPECT_EQ(draws[1].Style.Alignment, TextAlignment::MiddleLeft);
  EXPECT_EQ(draws[1].Tint.a, 0.5f);
  // The outline scales with the text and fades with it.
  EXPECT_EQ(draws[1].Style.OutlineWidth, 3.0f);
  EXPECT_EQ(draws[1].Style.OutlineColor, (Color{0, 0, 0.2f, 0.4f}));
  // 400 x 60 units become 200 x 30 pixels around the centre (500, 400), which puts the lower left
  // corner at (400, 385).
  EXPECT_EQ(draws[1].Box.Min, Vector2(400, 385));
  EXPECT_EQ(draws[1].Box.Size, Vector2(200, 30));
}

TEST_F(CanvasDrawTest, AGraphicWithoutARectTransformIsReported) {
  // Without a "transform" entry the object gets no RectTransform. The message is expected straight
  // after Spawn, with no further frame run by the test.
  Spawn("Plain", R"({"$type": "GameObject", "name": "Plain", "components": [{"$type": "Image"}]})");
  EXPECT_TRUE(Captured().Contains("Image on 'Plain' draws nothing"));
}

}  // namespace
}  // namespace Engine::Testing
