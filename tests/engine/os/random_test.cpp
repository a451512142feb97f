/*
 * Checks the static Random generator for repeatable sequences, range limits and even spread. Each
 * test seeds it with InitState first, because the generator's state is shared and the result would
 * otherwise depend on which tests ran before. Sequences are compared exactly, while the spread is
 * judged by counting many samples.
 */
#include "engine/os/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Engine::Testing {
namespace {

std::vector<int> Draw(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000));
  return values;
}

TEST(RandomTest, EachSeedGivesItsOwnFixedSequence) {
  // Worked out by an independent xoshiro128** (SplitMix64 seeding, Lemire ranges): a
  // seed must replay the same game on every build.
  struct Case {
    std::int32_t Seed;
    std::vector<int> Expected;
  };
  const Case cases[] = {
      {0, {870, 601, 669, 765, 361, 378}}, {42, {413, 969, 3, 539, 650, 594}}, {-7, {393, 353, 118, 380, 392, 493}}};
  for (const auto& [seed, expected] : cases) {
    // Draw continues from the current state, so the seed must be set right before it.
    Random::InitState(seed);
    EXPECT_EQ(Draw(6), expected) << "seed " << seed;
  }
}

TEST(RandomTest, ReseedingRepeatsAMixedSequence) {
  // Mixes all four kinds of draw, so state that InitState failed to reset in one of them would
  // shift the second run.
  auto mixed = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(Random::Value());
      values.push_back(static_cast<float>(Random::Range(-5, 5)));
      values.push_back(Random::InsideUnitCircle().x);
      values.push_back(Random::InsideUnitSphere().z);
    }
    return values;
  };
  Random::InitState(2024);
  const auto first = mixed();
  Random::InitState(2024);
  EXPECT_EQ(mixed(), first);
}

TEST(RandomTest, IntegerRangesExcludeTheirMaximumAndReachEveryOtherValue) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = Random::Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // The range -3 to 4 holds seven values, -3 to 3, and 2000 draws make missing one practically
  // impossible.
  EXPECT_EQ(seen.size(), 7u);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // The width of this range, 4294967295, does not fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangesStayWithinBothEndsInEitherOrder) {
  Random::InitState(11);
  for (int i = 0; i < 5000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const float ranged = Random::Range(0.1f, 0.3f);
    ASSERT_GE(ranged, 0.1f);
    ASSERT_LE(ranged, 0.3f);
    // Reversed float ends are accepted and still span the interval, unlike reversed integer ends.
    const float reversed = Random::Range(2.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 2.0f);
  }
}

TEST(RandomTest, PointsInTheUnitDiscAndBallStayInsideAndSpreadUniformly) {
  Random::InitState(99);
  constexpr int kSamples = 20000;
  int innerDisc = 0;
  int innerBall = 0;
  for (int i = 0; i < kSamples; ++i) {
    const Vector2 disc = Random::InsideUnitCircle();
    const Vector3 ball = Random::InsideUnitSphere();
    ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
    ASSERT_LE(ball.x * ball.x + ball.y * ball.y + ball.z * ball.z, 1.0f);
    // The comparison adds 0 or 1. Squared lengths are used, so 0.25 stands for radius 0.5.
    innerDisc += disc.x * disc.x + disc.y * disc.y <= 0.25f;
    innerBall += ball.x * ball.x + ball.y * ball.y + ball.z * ball.z <= 0.25f;
  }
  // Uniform means area (volume) proportional: radius 0.5 holds a quarter (an eighth).
  EXPECT_NEAR(innerDisc / static_cast<double>(kSamples), 0.25, 0.015);
  // Drawing the radius itself evenly would put half of the points within 0.5. With 20000 samples
  // the tolerance is several standard deviations wide, so chance alone hardly ever exceeds it.
  EXPECT_NEAR(innerBall / static_cast<double>(kSamples), 0.125, 0.015);
}

}  // namespace
}  // namespace Engine::Testing
