/*
 * Checks how text is made to fit a box: it shrinks in whole sizes down to a minimum, and if that
 * is not enough it is cut to end in an ellipsis. The first test calls FitText directly with a
 * table of boxes and texts; the second checks that a Text label draws the fitted result and fits
 * afresh when its text changes. The expected numbers rest on the recording backend's simple
 * metrics, not on a real font.
 */
#include "engine/ui/text_fit.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Engine::Testing {
namespace {

// The recording backend measures 10 px a byte at size 20 (so size / 2 a byte) and one
// line of `size` pixels per wrapped line.
class TextFitTest : public UiFixture {};

TEST_F(TextFitTest, ShrinksToTheLargestSizeThatFitsThenCutsToEndInAnEllipsis) {
  // Ten bytes are 5 px wide per unit of size, so 60 px allow size 12. With a minimum of 15 a byte
  // takes 7.5 px and 8 bytes fit: five digits and the ellipsis, which is 3 bytes in UTF-8. The
  // Cyrillic letters are 2 bytes each, so of the 5 bytes left beside the ellipsis only 4 are used.
  // Colour tags take no width.
  const struct {
    const char* Case;
    const char* Text;
    Vector2 Box;
    float MinSize;
    bool Wrap;
    bool Ellipsis;
    // From here on the fields are the expected results.
    const char* Drawn;
    float Size;
    Vector2 Extent;
    // False whenever the text does not fit the box, also when it runs over uncut.
    bool Whole;
  } cases[] = {
      {"fits as it is", "12345", {100, 30}, 10, false, true, "12345", 20, {50, 20}, true},
      {"shrinks to the width", "0123456789", {60, 30}, 10, false, true, "0123456789", 12, {60, 12}, true},
      {"cut at the smallest size", "0123456789", {60, 30}, 15, false, true, "01234\u2026", 15, {60, 15}, false},
      {"runs over without the ellipsis", "0123456789", {60, 30}, 15, false, false, "0123456789", 15, {75, 15}, false},
      {"no smaller size allowed", "0123456789", {60, 30}, 20, false, true, "012\u2026", 20, {60, 20}, false},
      // 14 bytes are 7 px a byte at 14 px: two lines of 50 px, 28 px high.
      {"wrapped lines shrink to the height", "aaaa bbbb cccc", {50, 40}, 10, true, true, "aaaa bbbb cccc", 14,
       {50, 28}, true},
      {"cut between whole characters", "\u0441\u0435\u043A\u0443\u043D\u0434\u0443", {80, 30}, 20, false, true,
       "\u0441\u0435\u2026", 20, {70, 20}, false},
      {"spaces before the cut go", "ab cdefgh", {60, 30}, 20, false, true, "ab\u2026", 20, {50, 20}, false},
      {"colours stay around the cut", "<color=#FF0000>red</color> and more", {60, 30}, 20, false, true,
       "<color=#FF0000FF>red</color>\u2026", 20, {60, 20}, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Case);
    TextStyle style;
    // This is the upper limit: the first case has room for a larger size and still stays at 20.
    style.Size = 20;
    style.Wrap = test.Wrap;
    const TextFit fit = FitText(Graphics(), test.Text, style, test.MinSize, test.Ellipsis, test.Box);
    EXPECT_EQ(fit.Text, test.Drawn);
    EXPECT_EQ(fit.PixelSize, test.Size);
    EXPECT_EQ(fit.Extent, test.Extent);
    EXPECT_EQ(fit.Whole, test.Whole);
  }
}

TEST_F(TextFitTest, ALabelDrawsAsItFitsAndFitsAgainWhenItsTextChanges) {
  GameObject* canvas = Spawn("Label", R"({"$type": "GameObject", "name": "Canvas", "transform": {"$type": "RectTransform"},
    "components": [{"$type": "Canvas"}],
    "children": [{"name": "Label", "transform": {"$type": "RectTransform", "SizeDelta": [60, 30]},
                  "components": [{"$type": "Text", "FontSize": 20, "MinFontSize": 15, "Ellipsis": true,
                                  "Wrap": false, "Text": "0123456"}]}]})");
  auto& label = *canvas->GetTransform().Find("Label")->GetGameObject().GetComponent<Text>();
  // Runs a frame and returns the first text drawn with its size. If none was drawn, the
  // placeholder makes the comparison fail with a readable message.
  const auto drawn = [this] {
    Frame();
    for (const auto& draw : Graphics().Draws()) {
      if (draw.IsText()) return std::make_pair(draw.Text, draw.Style.Size);
    }
    return std::make_pair(std::string("<nothing drawn>"), 0.0f);
  };
  // Seven bytes are 3.5 px wide per unit of size, and 60 / 3.5 = 17.1 gives 17. The shorter text
  // then goes back up to 20, which works only if a fit leaves the label's own font size alone. The
  // last text is too wide even at the minimum of 15 and is cut.
  const struct {
    const char* Text;
    const char* Drawn;
    float Size;
  } steps[] = {{"0123456", "0123456", 17}, {"0123", "0123", 20}, {"0123456789", "01234\u2026", 15}};
  for (const auto& step : steps) {
    label.SetText(step.Text);
    EXPECT_EQ(drawn(), std::make_pair(std::string(step.Drawn), step.Size)) << step.Text;
    EXPECT_EQ(label.GetFit().Text, step.Drawn);
    EXPECT_EQ(label.GetFontSize(), 20) << "the label's own size stays";
  }
}

}  // namespace
}  // namespace Engine::Testing
