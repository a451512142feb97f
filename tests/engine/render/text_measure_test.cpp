/*
 * Checks text measuring on a NullGraphics that the fixture owns, mostly by comparing one
 * measurement with another, so that the exact glyph sizes of a font do not matter. The Measure
 * helper passes text, style and wrap width on to it. The last two tests choose the font through
 * the style: one loaded from resources, one whose file does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/font.h"
#include "engine/render/null_graphics.h"
#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class TextMeasureTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }

  // A wrap width of 0 leaves the text unwrapped, and a style that names no font measures with the
  // default one.
  Vector2 Measure(std::string_view text, float wrapWidth = 0, TextStyle style = {}) {
    return _graphics.MeasureText(text, style, wrapWidth);
  }

  NullGraphics _graphics;
};

TEST_F(TextMeasureTest, LongerTextIsWiderOnTheSameLine) {
  const Vector2 shortText = Measure("Tap");
  const Vector2 longText = Measure("Tap to throw the bomb");
  EXPECT_GT(shortText.x, 0);
  EXPECT_GT(longText.x, shortText.x * 3);
  EXPECT_EQ(longText.y, shortText.y);
  EXPECT_EQ(Measure(""), Vector2(0.0f));
}

TEST_F(TextMeasureTest, WrappingBreaksBetweenWordsWithinTheWidth) {
  const std::string sentence = "Tap to throw the bomb at the falling crates";
  const Vector2 oneLine = Measure(sentence);
  // Two lines of this width hold at most 2 / 2.5 = 80 percent of the sentence, so at least three
  // are needed.
  const float wrap = oneLine.x / 2.5f;
  const Vector2 wrapped = Measure(sentence, wrap);
  EXPECT_LE(wrapped.x, wrap);
  EXPECT_GE(wrapped.y, oneLine.y * 3);
  // Wider than the text: one line again.
  EXPECT_EQ(Measure(sentence, oneLine.x + 1), oneLine);
}

TEST_F(TextMeasureTest, AWordWiderThanTheWrapWidthIsSplitBetweenCharacters) {
  const Vector2 word = Measure("Supercalifragilistic");
  const Vector2 split = Measure("Supercalifragilistic", word.x / 3);
  EXPECT_LE(split.x, word.x / 3);
  EXPECT_GE(split.y, word.y * 3);
}

TEST_F(TextMeasureTest, NewlinesStartLinesAndMarkupTakesNoSpace) {
  const Vector2 line = Measure("Score 120");
  EXPECT_EQ(Measure("<color=#FF0000FF>Score</color> <color=#00FF00>120</color>"), line);
  const Vector2 twoLines = Measure("Score\n120");
  EXPECT_GT(twoLines.y, line.y * 1.5f);
  // The width is that of the widest line, and "Score" alone is narrower than "Score 120".
  EXPECT_LT(twoLines.x, line.x);
}

TEST_F(TextMeasureTest, LargerSizesMeasureLarger) {
  TextStyle small;
  small.Size = 12;
  TextStyle large;
  large.Size = 48;
  const Vector2 smallSize = Measure("Level 3", 0, small);
  const Vector2 largeSize = Measure("Level 3", 0, large);
  // The size is four times as large; asking for more than three times leaves room for rounding.
  EXPECT_GT(largeSize.x, smallSize.x * 3);
  EXPECT_GT(largeSize.y, smallSize.y * 3);
}

TEST_F(TextMeasureTest, FontsLoadFromResourcesAndDamagedOnesAreReported) {
  const auto fallback = Font::GetDefault();
  ASSERT_NE(fallback, nullptr);
  std::filesystem::create_directories(ResourcesRoot() / "Fonts");
  std::filesystem::copy_file(fallback->GetFile(), ResourcesRoot() / "Fonts/Body.ttf");
  WriteResource("Fonts/Broken.ttf", "not a font at all");

  const auto body = Resources::Load<Font>("Fonts/Body");
  ASSERT_NE(body, nullptr);
  TextStyle style;
  // The style gets a plain pointer, so body has to stay alive while the style is in use.
  style.TextFont = body.get();
  EXPECT_EQ(Measure("Same metrics", 0, style), Measure("Same metrics"));

  EXPECT_EQ(Resources::Load<Font>("Fonts/Broken"), nullptr);
  EXPECT_TRUE(Captured().Contains("Resource 'Fonts/Broken' could not be read"));
}

TEST_F(TextMeasureTest, AFontThatCannotOpenMeasuresZeroAfterOneErrorLine) {
  const Font missing(Root() / "gone.ttf");
  TextStyle style;
  style.TextFont = &missing;
  EXPECT_EQ(Measure("Nothing to see", 0, style), Vector2(0.0f));
  EXPECT_EQ(Measure("Still nothing", 100, style), Vector2(0.0f));
  // Two texts were measured with the same font, yet the failed open is reported once.
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
}

}  // namespace
}  // namespace Engine::Testing
