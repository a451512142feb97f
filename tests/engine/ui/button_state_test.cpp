/*
 * Checks the pressed look of a button by reading the tint its graphic was actually drawn with, not
 * the colour stored on it. Each test spawns the same canvas, holds or releases the pointer over
 * one of its buttons and looks up the drawn quad through DrawnTint. The tint is the graphic's own
 * colour multiplied by the button's pressed colour, so the stored colour must come through a press
 * unchanged. Anything altered outside the pointer helpers needs a Frame before the drawn result
 * can show it.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// Two 200 x 100 buttons: "Tinted" (400..600 x 350..450) darkens its own orange image,
// "Framed" (400..600 x 150..250) the frame on its child, which the template names.
constexpr std::string_view kButtons =
    R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
  "components": [{"$type": "Canvas"}],
  "children": [
    {"name": "Tinted", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100]},
     "components": [{"$type": "Image", "Color": [1, 0.8, 0.4, 1]}, {"$type": "Button", "PressedColor": [0.5, 0.5, 0.5, 1]}]},
    {"name": "Framed", "transform": {"$type": "RectTransform", "SizeDelta": [200, 100], "AnchoredPosition": [0, -200]},
     "components": [{"$type": "Image", "Color": [0, 0, 0, 0]},
                    {"$type": "Button", "TargetGraphic": {"$ref": "Framed/Frame"}}],
     "children": [{"name": "Frame", "transform": {"$type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1],
                                                  "SizeDelta": [-20, -20]},
                   "components": [{"$type": "Image", "RaycastTarget": false}]}]}]})";

class ButtonStateTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    _canvas = Spawn("Buttons", kButtons);
  }

  // The name is a path below the canvas root. Neither the lookup nor the component is checked, so
  // a wrong name crashes the test.
  Button& ButtonAt(std::string_view name) {
    return *_canvas->GetTransform().Find(name)->GetGameObject().GetComponent<Button>();
  }
  // The tint the frame's quad of `graphic` was drawn with.
  Color DrawnTint(const Graphic& graphic) {
    const ScreenRect rect = graphic.GetRectTransform()->GetScreenRect();
    // A quad is recognised by its exact lower left and upper right corners, and the first match
    // wins. Two graphics with the same rect could not be told apart; the frame avoids this by
    // being 20 units smaller than its button each way, 180 x 80 against 200 x 100.
    for (const auto& quad : Graphics().Quads()) {
      if (quad.Corners[0] == rect.Min && quad.Corners[2] == rect.Max()) return quad.Tint;
    }
    // Records a failure but lets the test go on, with a default colour as the result.
    ADD_FAILURE() << "not drawn";
    return {};
  }

 private:
  // Set anew by SetUp for each test.
  GameObject* _canvas = nullptr;
};

TEST_F(ButtonStateTest, APressedButtonIsDrawnDarkerWhileHeldAndKeepsTheColourItsOwnersSet) {
  Button& button = ButtonAt("Tinted");
  Image& image = *button.GetGameObject().GetComponent<Image>();
  PointerDown({500, 400});
  // Orange (1, 0.8, 0.4) times the pressed colour 0.5 gives (0.5, 0.4, 0.2); alpha is 1 * 1.
  EXPECT_EQ(DrawnTint(image), (Color{0.5f, 0.4f, 0.2f, 1}));
  // Held and moved off it: still pressed, as the player still holds it.
  PointerMove({900, 700});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(DrawnTint(image), (Color{0.5f, 0.4f, 0.2f, 1}));
  // A colour set meanwhile (an owner showing affordability) is kept, and darkened.
  image.SetColor(Color::White());
  // The new colour shows only in a newly drawn frame.
  Frame();
  EXPECT_EQ(DrawnTint(image), (Color{0.5f, 0.5f, 0.5f, 1}));

  PointerUp({900, 700});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(DrawnTint(image), Color::White());
  // The darkening was applied while drawing and never written into the image.
  EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(ButtonStateTest, TheNamedGraphicShowsThePressAndAButtonThatDoesNotAnswerShowsNone) {
  Button& button = ButtonAt("Framed");
  Graphic& frame = *button.GetTargetGraphic();
  ASSERT_EQ(frame.GetName(), "Frame");
  PointerDown({500, 200});
  // The template gives this button no pressed colour and the frame no colour of its own, so this
  // is the default pressed tint on white.
  EXPECT_EQ(DrawnTint(frame), (Color{0.75f, 0.75f, 0.75f, 1}));
  PointerUp({500, 200});
  EXPECT_EQ(DrawnTint(frame), Color::White());

  button.SetInteractable(false);
  PointerDown({500, 200});
  EXPECT_EQ(DrawnTint(frame), Color::White());
  // Releases the pointer so that the test does not end with it held.
  PointerUp({500, 200});
}

TEST_F(ButtonStateTest, AButtonTurnedOffWhileHeldLetsGoOfItsPressedLook) {
  Button& button = ButtonAt("Tinted");
  Image& image = *button.GetGameObject().GetComponent<Image>();
  PointerDown({500, 400});
  // Switched off and on again with the pointer still down; no release ever reaches the button, so
  // turning off must end the press by itself.
  button.GetGameObject().SetActive(false);
  button.GetGameObject().SetActive(true);
  Frame();
  EXPECT_EQ(DrawnTint(image), (Color{1, 0.8f, 0.4f, 1}));
}

}  // namespace
}  // namespace Engine::Testing
