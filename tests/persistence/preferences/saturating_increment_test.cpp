/*
 * Checks that the increment adds one to a 32-bit count, also from below zero, and gives the
 * largest value back unchanged, so 2147483647 stays 2147483647 and never wraps.
 */
#include "persistence/preferences/saturating_increment.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kivo::Testing {
namespace {

using Services::Preferences::SaturatingIncrement;

TEST(SaturatingIncrementTest, CountsUpAndStopsAtTheLargestValue) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int32_t Count;
    std::int32_t Next;
  } cases[] = {{0, 1}, {-1, 0}, {kMax - 1, kMax}, {kMax, kMax}};
  for (const auto& test : cases) EXPECT_EQ(SaturatingIncrement(test.Count), test.Next) << test.Count;
}

}  // namespace
}  // namespace Kivo::Testing
