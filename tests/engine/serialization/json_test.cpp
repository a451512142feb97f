/*
 * Feeds the JSON and CBOR readers hostile or awkward input and checks the exact refusal, the
 * member order and the length of messages. Most reader checks go through ParseError, which turns a
 * thrown JsonError into text that can be compared, with inputs built in memory from repeated
 * characters. The last test covers the quoting helpers on their own, where the limit is counted in
 * bytes but a character is kept whole.
 */
#include "engine/serialization/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/quoted_input.h"

namespace Engine::Testing {
namespace {

// Any other exception type escapes and fails the test, and a text that parses yields "no error",
// which matches none of the expected messages.
std::string ParseError(const std::string& text) {
  try {
    ParseJson(text);
  } catch (const JsonError& error) {
    return error.what();
  }
  return "no error";
}

// Nested(2, '[', ']') gives "[[]]", so the text is balanced at any depth.
std::string Nested(int levels, char open, char close) {
  return std::string(static_cast<std::size_t>(levels), open) + std::string(static_cast<std::size_t>(levels), close);
}

TEST(JsonReaderTest, NestingBeyondTheLimitIsAnErrorNotADeepRecursion) {
  EXPECT_NO_THROW(ParseJson(Nested(kJsonMaxDepth, '[', ']')));
  const std::string tooDeep = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
  EXPECT_EQ(ParseError(Nested(kJsonMaxDepth + 1, '[', ']')), tooDeep);
  EXPECT_EQ(ParseError(Nested(100000, '[', ']')), tooDeep);
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  // The text is complete and well formed, so its depth is the only reason to refuse it.
  EXPECT_EQ(ParseError(objects + "1" + std::string(100000, '}')), tooDeep);

  // The binary form has the same limit.
  std::vector<std::uint8_t> cbor(100000, 0x81);  // arrays of one element, each inside the last
  cbor.push_back(0x01);
  EXPECT_THROW(ParseCbor(cbor), JsonError);
}

TEST(JsonReaderTest, ATextBeyondTheSizeLimitIsRefusedUnread) {
  // With its two quotes the text is kJsonMaxBytes + 1 bytes long, one more than allowed.
  const std::string big = "\"" + std::string(kJsonMaxBytes - 1, 'a') + "\"";
  EXPECT_EQ(ParseError(big), "the text has " + std::to_string(kJsonMaxBytes + 1) + " bytes, more than the " +
                                 std::to_string(kJsonMaxBytes) + " a JSON reader takes");
}

TEST(JsonReaderTest, MembersKeepTheirOrderAndARepeatedNameKeepsItsLastValue) {
  const Json json = ParseJson(R"({"b": 1, "a": [true, null, {"x": "y"}], "b": 3, "c": 2.5})");
  // "b" keeps the place of its first appearance but the value of its second, 3.
  EXPECT_EQ(json.dump(), R"({"b":3,"a":[true,null,{"x":"y"}],"c":2.5})");

  std::string many = "{";
  // Only the first member goes without a leading comma.
  for (int i = 0; i < 50000; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  const Json wide = ParseJson(many + "}");
  ASSERT_EQ(wide.size(), 50000u);
  EXPECT_EQ(wide.begin().key(), "k0");
  EXPECT_EQ(wide.back(), 49999);
}

TEST(JsonReaderTest, ParserMessagesQuoteTheBadTokenCutShort) {
  const std::string error = ParseError("[\"" + std::string(1 << 20, 'z') + "\n\"]");
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  EXPECT_LE(error.size(), 243u);
  EXPECT_TRUE(error.ends_with("...")) << error;
}

TEST(QuotedInputTest, CutsLongTextAtACharacterBoundary) {
  EXPECT_EQ(QuoteInput("Prefabs/Bomb"), "'Prefabs/Bomb'");
  EXPECT_EQ(CutInput(std::string(80, 'a')), std::string(80, 'a'));
  EXPECT_EQ(CutInput(std::string(81, 'a')), std::string(80, 'a') + "...");
  // "\u00e9" is two bytes: a cut between them moves before the character.
  EXPECT_EQ(CutInput(std::string(79, 'a') + "\u00e9\u00e9"), std::string(79, 'a') + "...");
  // Each sign takes three bytes, so a limit of 4 has room for one.
  EXPECT_EQ(CutInput("\u20ac\u20ac", 4), "\u20ac...");
}

}  // namespace
}  // namespace Engine::Testing
