/*
 * Feeds texts to the validators made by WholeNumberIn and NumberIn and compares the messages they
 * return. Both tests hand a table to ExpectChecks, which runs one validator over its rows and
 * relies on CLI11's convention that an empty result means the value is accepted. Both bounds
 * belong to the range.
 */
#include "game/cli/number_range.h"

#include <gtest/gtest.h>

#include <string>

namespace App::Testing {
namespace {

struct RangeCase {
  const char* Input;
  const char* Error;  // empty: accepted
};

void ExpectChecks(CLI::Validator validator, std::initializer_list<RangeCase> cases) {
  for (const auto& check : cases) {
    // CLI11 lets a validator rewrite the string it is given, so it gets a copy that may change,
    // while the failure message still shows the text from the table.
    std::string input = check.Input;
    EXPECT_EQ(validator(input), check.Error) << check.Input;
  }
}

TEST(NumberRangeTest, WholeNumbersOutsideTheRangeOrNotWholeAreRefusedInOneShortLine) {
  // The message starts with the input itself, so empty input leaves a leading blank. The long run
  // of nines comes back shortened with three dots, which keeps the message to one short line.
  ExpectChecks(Cli::WholeNumberIn(1, 1000), {{"1", ""},
                                             {"1000", ""},
                                             {"0", "0 is not a whole number from 1 to 1000"},
                                             {"-5", "-5 is not a whole number from 1 to 1000"},
                                             {"1001", "1001 is not a whole number from 1 to 1000"},
                                             {"2.5", "2.5 is not a whole number from 1 to 1000"},
                                             {"12abc", "12abc is not a whole number from 1 to 1000"},
                                             {"", " is not a whole number from 1 to 1000"},
                                             {"99999999999999999999999999999999",
                                              "999999999999999999999999... is not a whole number from 1 to 1000"}});
}

TEST(NumberRangeTest, NumbersMustBeFiniteAndInsideTheRange) {
  // A NaN compares false with both bounds, so a plain "below or above" test would let it through.
  // 1e400 is beyond the largest double and must be refused like the infinities.
  ExpectChecks(Cli::NumberIn(0.5, 10), {{"0.5", ""},
                                        {"10", ""},
                                        {"2.25", ""},
                                        {"1e1", ""},
                                        {"0.4", "0.4 is not a number from 0.5 to 10"},
                                        {"nan", "nan is not a number from 0.5 to 10"},
                                        {"inf", "inf is not a number from 0.5 to 10"},
                                        {"-inf", "-inf is not a number from 0.5 to 10"},
                                        {"1e400", "1e400 is not a number from 0.5 to 10"},
                                        {"five", "five is not a number from 0.5 to 10"}});
}

}  // namespace
}  // namespace App::Testing
