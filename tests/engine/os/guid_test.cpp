/*
 * Generates GUIDs to check their text form and uniqueness, then checks that Guid::Parse accepts
 * the dashed form in either case and refuses other text.
 */
#include "engine/os/guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Engine::Testing {
namespace {

TEST(GuidTest, NewGuidsAreVersionFourInLowercaseStandardForm) {
  // The fixed 4 is the version digit. The digit after the next dash is 8, 9, a or b because the
  // top two bits of the variant are 10.
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  for (int i = 0; i < 200; ++i) {
    const std::string text = Guid::NewGuid().ToString();
    ASSERT_TRUE(std::regex_match(text, form)) << text;
  }
}

TEST(GuidTest, NewGuidsDoNotRepeat) {
  std::set<Guid> seen;
  for (int i = 0; i < 10000; ++i) seen.insert(Guid::NewGuid());
  EXPECT_EQ(seen.size(), 10000u);
  EXPECT_FALSE(seen.contains(Guid()));
}

TEST(GuidTest, ParseReadsBackTheTextFormAndRefusesAnythingElse) {
  const Guid id = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(id.ToString()), id);
  const auto upper = Guid::Parse("0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->ToString(), "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0");
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(Guid().IsEmpty());
  for (const char* bad : {"", "0f1e2d3c4b5a49688776a5b4c3d2e1f0", "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f",
                          "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1fg", "{0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f}",
                          "0f1e2d3c-4b5a-4968-87-76a5b4c3d2e1f0"}) {
    // The last bad text has 36 characters like a valid one but a misplaced dash, so checking the
    // length alone would not catch it.
    EXPECT_FALSE(Guid::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace Engine::Testing
