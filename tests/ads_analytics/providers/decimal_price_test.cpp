/*
 * Checks how price text becomes a number: Parse refuses what is not a plain decimal, ToMicros
 * gives whole micros or nothing when they exceed 64 bits, and ToSingle gives a float.
 */
#include "ads_analytics/providers/decimal_price.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kivo::Services::Analytics {
namespace {

// Cutting toward zero turns "-1.2345678" into -1234567, where flooring would give -1234568. The
// limit cases sit one micro apart on both sides of the 64-bit range.
TEST(DecimalPriceTest, MicrosAreExactAndTruncatedTowardZero) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* Price;
    std::optional<std::int64_t> Micros;
  } cases[] = {
      {"0.99", 990000},
      {"1.2345678", 1234567},
      {"-1.2345678", -1234567},
      {"0.0000009", 0},
      {"4.35", 4350000},  // 4.35 has no exact double: 4.3499999... would give 4349999
      {"19.999999999999999999", 19999999},
      {"007", 7000000},
      {"+.5", 500000},
      {"3.", 3000000},
      {"0", 0},
      {"9223372036854.775807", kMax},
      {"9223372036854.775808", std::nullopt},
      {"-9223372036854.775808", kMin},
      {"-9223372036854.775809", std::nullopt},
      {"79228162514264337593543950335", std::nullopt},
  };
  for (const auto& [price, micros] : cases) {
    const auto parsed = DecimalPrice::Parse(price);
    ASSERT_TRUE(parsed) << price;
    EXPECT_EQ(parsed->ToMicros(), micros) << price;
  }
}

// The last text is an Arabic-Indic digit, so digits outside ASCII are refused too.
TEST(DecimalPriceTest, OnlyPlainDecimalTextIsAPrice) {
  for (const char* text : {"", "-", ".", "+-1", "1e3", "0,99", " 1", "1 ", "0x10", "1.2.3", "NaN", "inf", "٣"}) {
    EXPECT_FALSE(DecimalPrice::Parse(text)) << "'" << text << "'";
  }
}

TEST(DecimalPriceTest, TheSingleIsTheNearestFloat) {
  EXPECT_EQ(DecimalPrice::Parse("0.99")->ToSingle(), 0.99f);
  EXPECT_EQ(DecimalPrice::Parse("-1.2345678")->ToSingle(), -1.2345678f);
  // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the even one. Below, a
  // value too small becomes zero and one too large becomes infinity; neither fails.
  EXPECT_EQ(DecimalPrice::Parse("16777217")->ToSingle(), 16777216.0f);
  EXPECT_EQ(DecimalPrice::Parse("0." + std::string(60, '0') + "1")->ToSingle(), 0.0f);
  EXPECT_EQ(DecimalPrice::Parse("1" + std::string(40, '0'))->ToSingle(), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace Kivo::Services::Analytics
