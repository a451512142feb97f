/*
 * Checks the parser that splits text with colour tags into runs, together with the function that
 * strips the tags. A table of named cases feeds one parameterised test, which compares the runs
 * and the plain text for the same input. Very long input has a test of its own, to catch a parser
 * whose time grows with the square of the length.
 */
#include "engine/console/rich_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

struct TextRun {
  std::string Text;
  // Empty means that no colour tag is in force, which differs from any colour, black included.
  std::optional<std::uint32_t> Color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

void PrintTo(const TextRun& run, std::ostream* out) {
  *out << '"' << run.Text << '"';
  // Hex output has no leading zeros, so 0x00FF0080 prints as ff0080.
  if (run.Color) *out << " #" << std::hex << *run.Color;
}

struct MarkupCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  std::string Name;
  std::string Markup;
  std::vector<TextRun> Runs;
  std::string Plain;
  friend void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.Name; }
};

class RichTextTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextTest, SplitsTextIntoColouredRunsAndStripsToThePlainText) {
  std::vector<TextRun> runs;
  // Copies the parser's runs into the local type, which can be compared and printed.
  for (const auto& run : ParseRichText(GetParam().Markup)) runs.push_back({run.Text, run.Color});
  EXPECT_EQ(runs, GetParam().Runs);
  EXPECT_EQ(StripRichText(GetParam().Markup), GetParam().Plain);
}

// Colours are packed as red, green, blue, alpha from the top byte down. Six digits get an alpha of
// FF, while eight digits bring their own, as in the "Alpha" case.
constexpr std::uint32_t kRed = 0xFF0000FF;

TEST(RichTextLongTextTest, ManyOpeningBracketsWithoutATagAreTextRead) {
  // Each "<" once looked for a ">" through the whole rest of the line.
  const std::string brackets(1 << 20, '<');
  EXPECT_EQ(StripRichText(brackets), brackets);
  // The valid tag directly follows half a million plain brackets and must still be found, and the
  // closing brackets after "end" must stay text.
  const std::string mixed = std::string(1 << 19, '<') + "<color=#FF0000>end" + std::string(1 << 19, '>');
  const auto runs = ParseRichText(mixed);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Text, std::string(1 << 19, '<'));
  EXPECT_EQ(runs[1].Color, kRed);
}

// Tags that cannot be read stay in the text as they are. A closing tag returns to the colour
// outside it, as "g2" shows, and a stray one still ends the run, so "x" and "y" stay apart though
// neither has a colour. Dropped style tags do not split a run.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTest,
    ::testing::Values(
        MarkupCase{"Plain", "plain text", {{"plain text", {}}}, "plain text"},
        MarkupCase{"OneColour", "a<color=#FF0000>red</color>b", {{"a", {}}, {"red", kRed}, {"b", {}}}, "aredb"},
        MarkupCase{"Alpha", "<color=#00FF0080>half</color>", {{"half", 0x00FF0080u}}, "half"},
        MarkupCase{"LowerCaseHex", "<color=#ff8800>x</color>", {{"x", 0xFF8800FFu}}, "x"},
        MarkupCase{"Nested",
                   "<color=#00FF00>g<color=#0000FF>b</color>g2</color>",
                   {{"g", 0x00FF00FFu}, {"b", 0x0000FFFFu}, {"g2", 0x00FF00FFu}},
                   "gbg2"},
        MarkupCase{"StyleTagsAreDropped", "<b>bold</b> and <i>it</i>", {{"bold and it", {}}}, "bold and it"},
        MarkupCase{"Unclosed", "<color=#FF0000>unclosed", {{"unclosed", kRed}}, "unclosed"},
        MarkupCase{"UnknownTagIsText", "<size=3>x</size>", {{"<size=3>x</size>", {}}}, "<size=3>x</size>"},
        MarkupCase{"BadColourIsText", "<color=#GG0000>x", {{"<color=#GG0000>x", {}}}, "<color=#GG0000>x"},
        MarkupCase{"ShortColourIsText", "<color=#F00>x", {{"<color=#F00>x", {}}}, "<color=#F00>x"},
        MarkupCase{"UnfinishedTagIsText", "a <color=#FF0000", {{"a <color=#FF0000", {}}}, "a <color=#FF0000"},
        MarkupCase{"AngleBracketsInText", "1 < 2 > 0", {{"1 < 2 > 0", {}}}, "1 < 2 > 0"},
        MarkupCase{"StrayClose", "x</color>y", {{"x", {}}, {"y", {}}}, "xy"},
        MarkupCase{"BracketBeforeATag", "<<color=#FF0000>x", {{"<", {}}, {"x", kRed}}, "<x"},
        MarkupCase{"TagCloseTooFarAway",
                   "<color=#FF0000          >x",
                   {{"<color=#FF0000          >x", {}}},
                   "<color=#FF0000          >x"}),
    [](const auto& testCase) { return testCase.param.Name; });

}  // namespace
}  // namespace Engine::Testing
