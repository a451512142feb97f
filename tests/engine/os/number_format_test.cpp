/*
 * Checks FormatNumber in two ways: a table of exact texts for several cultures, and a comparison
 * with a slow reference, RoundedShortestText, over thousands of generated values. Both rest on one
 * rule: rounding works on the shortest decimal text of the double, not on its exact binary value.
 * The last test covers the suffix and the largest finite double.
 */
#include "engine/os/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "engine/os/culture_info.h"

namespace Engine::Testing {
namespace {

struct FormatCase {
  const char* Culture;
  double Value;
  int Decimals;
  std::string Text;
  friend void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.Culture << " N" << c.Decimals << " " << c.Value << " -> \"" << c.Text << '"';
  }
};

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, WritesTheCulturesNForm) {
  const FormatCase& test = GetParam();
  EXPECT_EQ(FormatNumber(test.Value, test.Decimals, CultureInfo::FromName(test.Culture)), test.Text);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The double nearest to 2.675 lies slightly below it, so rounding the exact binary value to two
// places would give 2.67. Rounding the digits 2.675 gives 2.68.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatTest,
    ::testing::Values(
        FormatCase{"en_US", 0, 0, "0"}, FormatCase{"en_US", 5, 2, "5.00"}, FormatCase{"en_US", 999, 0, "999"},
        FormatCase{"en_US", 1000, 0, "1,000"}, FormatCase{"en_US", 1234567.891, 2, "1,234,567.89"},
        FormatCase{"en_US", 100000, 1, "100,000.0"}, FormatCase{"en_US", -5000, 0, "-5,000"},
        // Half away from zero on the value's shortest decimal text.
        FormatCase{"en_US", 2.675, 2, "2.68"}, FormatCase{"en_US", 0.125, 2, "0.13"},
        FormatCase{"en_US", 1.005, 2, "1.01"}, FormatCase{"en_US", 0.5, 0, "1"}, FormatCase{"en_US", 1.5, 0, "2"},
        FormatCase{"en_US", -2.5, 0, "-3"}, FormatCase{"en_US", 0.004, 2, "0.00"},
        // A carry can add a digit and a group.
        FormatCase{"en_US", 999.995, 2, "1,000.00"}, FormatCase{"en_US", 999999.5, 0, "1,000,000"},
        // Nothing rounds to a negative zero.
        FormatCase{"en_US", -0.001, 2, "0.00"}, FormatCase{"en_US", -0.0, 0, "0"},
        FormatCase{"en_US", 1e21, 0, "1,000,000,000,000,000,000,000"}, FormatCase{"en_US", 5e-324, 2, "0.00"},
        FormatCase{"en_US", 1.0 / 3, 15, "0.333333333333333"}, FormatCase{"en_US", kInfinity, 2, "\u221E"},
        FormatCase{"en_US", -kInfinity, 0, "-\u221E"},
        FormatCase{"en_US", std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        FormatCase{"de_DE", 1234.5, 2, "1.234,50"}, FormatCase{"ru_RU", 1234567.5, 1, "1\u00A0234\u00A0567,5"},
        FormatCase{"fr_FR", 12345, 0, "12\u202F345"}, FormatCase{"de_CH", 1234.25, 2, "1\u2019234.25"},
        FormatCase{"sv_SE", -1500, 0, "\u22121\u00A0500"}, FormatCase{"C", 1234.5, 2, "1,234.50"}));

// The rule itself, slowly: the shortest text that reads back as the value, rounded half
// away from zero on its digits.
std::string RoundedShortestText(double value, int decimals) {
  // Takes finite values that are not negative: a minus sign would be counted as a digit, and -100
  // would become -,100. Fixed notation keeps exponents out of the digits, and the values drawn
  // below need far fewer than 400 characters.
  char text[400];
  std::string digits(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
  const auto point = digits.find('.');
  std::string integer = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  // Pads with zeros so that the digit after the last kept one exists. For 5 with two decimals the
  // fraction becomes 000 and the kept digits are 500.
  fraction.resize(std::max<std::size_t>(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
  std::string kept = integer + fraction.substr(0, static_cast<std::size_t>(decimals));
  if (fraction[static_cast<std::size_t>(decimals)] >= '5') {
    // The carry turns trailing nines into zeros and raises the digit before them. For 999.995 with
    // two decimals, 99999 becomes 00000 and a 1 goes in front, giving 100000.
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  // Counted after the carry, so an added leading digit belongs to the integer part: 100000 with
  // two decimals splits into 1000 and 00.
  const std::size_t integerCount = kept.size() - static_cast<std::size_t>(decimals);
  std::string shown;
  for (std::size_t i = 0; i < integerCount; ++i) {
    // A comma goes in where the number of digits still to come is a multiple of three. With
    // 1234567 that is before the 2 and before the 5.
    if (i > 0 && (integerCount - i) % 3 == 0) shown += ',';
    shown += kept[i];
  }
  if (decimals > 0) shown += "." + kept.substr(integerCount);
  return shown;
}

TEST(NumberFormatTest, EveryMagnitudeRoundsItsShortestText) {
  const CultureInfo& invariant = CultureInfo::InvariantCulture();
  // The fixed seed repeats the engine's sequence, so a failure can be reproduced.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  // The range runs from values that round to zero up to 21 integer digits, which is seven groups.
  std::uniform_int_distribution<int> exponent(-4, 20);
  // Random mantissas hardly ever end exactly on a half, so ties are built on purpose.
  std::uniform_int_distribution<int> ties(0, 99999);
  for (int i = 0; i < 5000; ++i) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
      // Random values, and values written as ties at the kept decimals ("12.345" for two).
      const double values[] = {mantissa(random) * std::pow(10.0, exponent(random)),
                               (ties(random) * 10 + 5) / std::pow(10.0, decimals + 1)};
      for (const double value : values) {
        // ASSERT stops at the first mismatch; the loops make 40,000 comparisons.
        ASSERT_EQ(FormatNumber(value, decimals, invariant), RoundedShortestText(value, decimals))
            << std::setprecision(17) << value << " N" << decimals;
      }
    }
  }
}

TEST(NumberFormatTest, TheSuffixFollowsTheNumber) {
  const CultureInfo german = CultureInfo::FromName("de_DE");
  EXPECT_EQ(FormatNumber(1.5, 2, german, "K"), "1,50K");
  EXPECT_EQ(FormatNumber(kInfinity, 2, german, "aa"), "\u221Eaa");
  // The largest double has 309 integer digits, and (309 - 1) / 3 gives 102 separators of one byte
  // each.
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), 0, german).size(), 309u + 102u);
}

}  // namespace
}  // namespace Engine::Testing
