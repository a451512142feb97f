/*
 * Pins the arithmetic of the value wrappers at the edges of their types: capped addition,
 * subtraction that can be refused, and plain operations that wrap around.
 */
#include "persistence/wrappers/value_wrapper.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kivo::Testing {
namespace {

using namespace Kivo::Wrappers;

TEST(ValueWrapperTest, AddWrapperCapsTheSumAndOverflowGivesTheCap) {
  constexpr int max = std::numeric_limits<int>::max();
  constexpr int min = std::numeric_limits<int>::min();
  // An overflow gives the cap in either direction, so min + 5 - 10 ends at 100 and not at the
  // minimum. A sum that merely turns negative is kept, as in 50 - 80 = -30.
  const struct {
    int Start, Add, Cap, Expected;
  } cases[] = {{max - 5, 10, 100, 100}, {50, -80, 100, -30}, {min + 5, -10, 100, 100}, {10, 20, 100, 30}, {90, 20, 100, 100}};
  for (const auto& test : cases) {
    IntWrapper holder{test.Start};
    holder.AddWrapper(test.Add, test.Cap);
    EXPECT_EQ(holder.Value, test.Expected) << test.Start << " + " << test.Add;
  }
  LongWrapper big{std::numeric_limits<std::int64_t>::max()};
  big.AddWrapper(1, 9);
  EXPECT_EQ(big.Value, 9);
}

TEST(ValueWrapperTest, FloatSumsThatAreNotFiniteGiveTheCap) {
  DoubleWrapper holder{std::numeric_limits<double>::max()};
  // The largest double added to itself is infinity, which counts as overflow.
  holder.AddWrapper(std::numeric_limits<double>::max(), 5);
  EXPECT_EQ(holder.Value, 5);
  FloatWrapper small{1.0f};
  small.AddWrapper(2.0f, 10.0f);
  EXPECT_EQ(small.Value, 3.0f);
}

TEST(ValueWrapperTest, SubWrapperSubtractsOnlyWhatIsThere) {
  IntWrapper holder{3};
  EXPECT_FALSE(holder.SubWrapper(5));
  EXPECT_EQ(holder.Value, 3);
  holder.Set(5);
  EXPECT_TRUE(holder.SubWrapper(5));
  EXPECT_EQ(holder.Value, 0);
}

TEST(ValueWrapperTest, PlainArithmeticWrapsAround) {
  IntWrapper holder{std::numeric_limits<int>::max()};
  // Signed overflow is undefined in C++, so this result cannot rest on a plain int addition.
  holder.Add(1);
  EXPECT_EQ(holder.Value, std::numeric_limits<int>::min());
  holder.Sub(1);
  EXPECT_EQ(holder.Value, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Kivo::Testing
