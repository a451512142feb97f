/*
 * Tests the text, number and enum conversions by calling the static helpers directly, without a
 * container or an application. The parse tests keep two outcomes apart: text that cannot be read
 * gives the default the caller passed, while text that can be read gives its value even when that
 * is extreme, such as infinity. The enumerations declared first serve the string and enum tests.
 * The last test checks log lines instead of return values, so it installs a capture sink before it
 * calls the helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/console/capture_sink.h"
#include "persistence/conversions/bool_extensions.h"
#include "persistence/conversions/enum_extensions.h"
#include "persistence/conversions/float_extensions.h"
#include "persistence/conversions/int_extensions.h"
#include "persistence/conversions/invariant_text.h"
#include "persistence/conversions/string_extensions.h"

namespace Kivo::Testing {
namespace {

using namespace Kivo::Extensions;

// QualityLevel and SiblingLevel share just the name High, with the value 3 in one and 10 in the
// other, so converting by name and converting by number give different results.
ENGINE_ENUM(QualityLevel, int, Low = 1, Medium = 2, High = 3)
ENGINE_ENUM(Flags, unsigned, None = 0, Red = 1, Green = 2, Blue = 4)
ENGINE_ENUM(SiblingLevel, int, High = 10, Ultra = 20)

TEST(IntExtensionsTest, ParsesIntegersOrGivesTheDefault) {
  // Spaces around a number are accepted, but not inside it or after its sign, and a second sign is
  // refused: "+-5" gives the default 7. 2147483648 is one past the largest int and falls back too,
  // instead of wrapping to a negative number.
  const struct {
    std::optional<std::string> Text;
    int Expected;
  } cases[] = {{"42", 42}, {" -12 ", -12},    {"+7", 7},         {"1.5", 7},
               {"4,2", 7}, {std::nullopt, 7}, {"2147483648", 7}, {"-2147483648", -2147483648},
               {"", 7},    {"--1", 7},        {"1 2", 7},        {"+-5", 7},
               {"-+5", 7}, {"++5", 7},        {"+", 7},          {"- 5", 7}};
  for (const auto& test : cases) {
    const int parsed =
        test.Text ? IntExtensions::ToIntOrDefault(*test.Text, 7) : IntExtensions::ToIntOrDefault(std::nullopt, 7);
    EXPECT_EQ(parsed, test.Expected) << test.Text.value_or("<missing>");
  }
  EXPECT_EQ(LongExtensions::ToLongOrDefault("9223372036854775807", 0), std::numeric_limits<std::int64_t>::max());
  // One step past either end of the 64-bit range gives the default 3; the value is neither held at
  // the limit nor wrapped.
  EXPECT_EQ(LongExtensions::ToLongOrDefault("9223372036854775808", 3), 3);
  EXPECT_EQ(LongExtensions::ToLongOrDefault("-9223372036854775808", 3), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(LongExtensions::ToLongOrDefault("-9223372036854775809", 3), 3);
  EXPECT_EQ(LongExtensions::ToLongOrDefault("+-5", 3), 3);
}

TEST(DoubleExtensionsTest, ParsesTheInvariantFloatForms) {
  // Group commas are accepted between digits, so "1,234.5" is 1234.5, but a leading comma as in
  // ",5" is refused. An exponent needs digits on both sides: "e5" and "1e" both give -1.
  const struct {
    const char* Text;
    double Expected;
  } cases[] = {{"1.5", 1.5}, {"1,000", 1000},     {"1e3", 1000}, {" -2.5E-1 ", -0.25}, {".5", 0.5},
               {"5.", 5},    {"1,234.5", 1234.5}, {"abc", -1},   {"1.2.3", -1},        {"e5", -1},
               {"1e", -1},   {",5", -1},          {"", -1}};
  for (const auto& test : cases) {
    EXPECT_DOUBLE_EQ(DoubleExtensions::ToDoubleOrDefault(test.Text, -1), test.Expected) << test.Text;
  }
  EXPECT_TRUE(std::isinf(DoubleExtensions::ToDoubleOrDefault("Infinity", 0)));
  // A number out of range is not a parse failure: 1e400 becomes infinity and 1e-400 becomes 0, not
  // the default 5.
  EXPECT_TRUE(std::isinf(DoubleExtensions::ToDoubleOrDefault("1e400", 0)));
  EXPECT_EQ(DoubleExtensions::ToDoubleOrDefault("1e-400", 5), 0.0);
  EXPECT_TRUE(std::isnan(FloatExtensions::ToFloatOrDefault("NaN", 0)));
  EXPECT_TRUE(std::isinf(FloatExtensions::ToFloatOrDefault("1e39", 0)));
  EXPECT_EQ(FloatExtensions::ToFloatOrDefault("0.1", 0), 0.1f);
}

TEST(NumberExtensionsTest, ComparisonsAreExact) {
  // Compares the helper with == on the same floats, so the check does not depend on which way the
  // sum rounds.
  EXPECT_FALSE(FloatExtensions::IsEqual(0.1f + 0.2f, 0.3f) != (0.1f + 0.2f == 0.3f));
  // As doubles the sum is 0.30000000000000004, so a tolerance built into IsEqual would fail here.
  EXPECT_FALSE(DoubleExtensions::IsEqual(0.1 + 0.2, 0.3));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN is unequal even to itself. Writing IsGreaterOrEqual as the negation of a less-than would
  // turn its result for NaN into true.
  EXPECT_FALSE(DoubleExtensions::IsEqual(nan, nan));
  EXPECT_FALSE(DoubleExtensions::IsGreaterOrEqual(nan, 0));
  EXPECT_FALSE(DoubleExtensions::IsLessOrEqual(nan, 0));
  EXPECT_TRUE(IntExtensions::IsLessThan(1, 2));
  EXPECT_TRUE(LongExtensions::IsGreaterThan(3, 2));
}

TEST(BoolExtensionsTest, OnlyExactlyOneIsTrue) {
  EXPECT_EQ(BoolExtensions::ToIntByBool(true), 1);
  EXPECT_EQ(BoolExtensions::ToIntByBool(false), 0);
  for (int value : {0, 2, -1}) EXPECT_FALSE(BoolExtensions::ToBoolByInt(value)) << value;
  EXPECT_TRUE(BoolExtensions::ToBoolByInt(1));
  // Text counts by the integer it holds, which is why "01" and " 1 " are true while the word
  // "true" is not.
  for (const char* text : {"1", "01", " 1 "}) EXPECT_TRUE(BoolExtensions::ToBoolByString(text)) << text;
  for (const char* text : {"true", "2", ""}) EXPECT_FALSE(BoolExtensions::ToBoolByString(text)) << text;
  EXPECT_TRUE(BoolExtensions::ToBoolOrDefault(std::nullopt, true));
}

TEST(StringExtensionsTest, WritesDefaultTextForms) {
  EXPECT_EQ(StringExtensions::ToStringOrDefault(std::optional<bool>(true), "-"), "True");
  EXPECT_EQ(StringExtensions::ToStringOrDefault(std::optional<double>(0.5), "-"), "0.5");
  EXPECT_EQ(StringExtensions::ToStringOrDefault(std::optional<QualityLevel>(QualityLevel::High), "-"), "High");
  EXPECT_EQ(StringExtensions::ToStringOrDefault(std::optional<int>(), "-"), "-");
  EXPECT_EQ(FormatInvariant(1e20), "1E+20");
  EXPECT_EQ(FormatInvariant(123456789.0), "123456789");
  // The float is written at its own precision; widened to double first, it would show digits such
  // as 0.10000000149.
  EXPECT_EQ(FormatInvariant(0.1f), "0.1");
}

TEST(EnumExtensionsTest, ParsesNamesNumbersAndLists) {
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("High", QualityLevel::Low), QualityLevel::High);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault(" Medium ", QualityLevel::Low), QualityLevel::Medium);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("high", QualityLevel::Low), QualityLevel::Low);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("3", QualityLevel::Low), QualityLevel::High);
  // A number needs no member of that value: 9 is kept as it is, so a caller can receive a value
  // without a name.
  EXPECT_EQ(static_cast<int>(EnumExtensions::ToEnumOrDefault("9", QualityLevel::Low)), 9);
  // Listed names are combined by bits, Red 1 and Blue 4 giving 5.
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("Red, Blue", Flags::None), static_cast<Flags>(5));
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("Red, Purple", Flags::None), Flags::None);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("", Flags::Green), Flags::Green);
  // One sign at most, and only numbers the underlying type holds.
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("+-3", QualityLevel::Low), QualityLevel::Low);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("-3", QualityLevel::Low), static_cast<QualityLevel>(-3));
  // 4294967299 is 2^32 + 3; cut down to 32 bits it would pass for 3, which is High.
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("4294967299", QualityLevel::Low), QualityLevel::Low);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("-2147483649", QualityLevel::Low), QualityLevel::Low);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("-1", Flags::Green), Flags::Green);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("4294967295", Flags::None), static_cast<Flags>(4294967295u));
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault("4294967296", Flags::None), Flags::None);
}

TEST(EnumExtensionsTest, ConvertsBetweenEnumerationsByMemberName) {
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault(QualityLevel::High, SiblingLevel::Ultra), SiblingLevel::High);
  EXPECT_EQ(EnumExtensions::ToEnumOrDefault(QualityLevel::Low, SiblingLevel::Ultra), SiblingLevel::Ultra);
}

TEST(EnumExtensionsTest, UnknownValuesAreLoggedAsErrors) {
  auto capture = Engine::CaptureSink::Install();
  // No member has the value 7, so the message shows the number where a name would stand.
  EnumExtensions::ToEnumUnknown(static_cast<QualityLevel>(7));
  EnumExtensions::ToEnumUnknown(QualityLevel::Medium);
  EnumExtensions::ToEnumTypeUnknown(QualityLevel::High);
  EXPECT_THAT(capture->Lines(Engine::LogChannel::Error),
              ::testing::ElementsAre("Unknown type '7' in enum 'QualityLevel'",
                                     "Unknown type 'Medium' in enum 'QualityLevel'", "Unknown type 'High'"));
}

}  // namespace
}  // namespace Kivo::Testing
