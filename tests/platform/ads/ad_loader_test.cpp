/*
 * Drives AdLoader with a clock passed in as seconds, so no test really waits. Request starts a
 * load, Update reports its outcome once the load time is up, and Take empties a loaded slot so
 * that it can be requested again. After a failure the loader tries again by itself, waiting longer
 * each time up to a limit. Which loads fail depends on the engine's shared random state, so the
 * tests that judge the draws seed it first.
 */
#include "platform/ads/ad_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/os/random.h"

namespace Platform::Ads::Testing {
namespace {

// Loads one slot again and again (taking each ad at once) and tells which loads failed.
std::vector<bool> Failures(int loads, float failRate) {
  // The retry wait equals its own limit, so it cannot grow and a high failure rate does not
  // stretch the run.
  AdLoader loader({.LoadSeconds = 1, .FailRate = failRate, .RetrySeconds = 1, .MaxRetrySeconds = 1});
  std::vector<bool> failures;
  double now = 0;
  while (static_cast<int>(failures.size()) < loads) {
    loader.Request(now);
    if (const auto outcome = loader.Update(now)) {
      failures.push_back(!outcome->Loaded());
      loader.Take();
    }
    now += 0.5;
  }
  return failures;
}

TEST(AdLoaderTest, ALoadEndsAfterItsTimeWithAnAdThatAShowTakes) {
  AdLoader loader({.LoadSeconds = 2, .FailRate = 0});
  EXPECT_FALSE(loader.Update(5).has_value()) << "nothing loads unasked";
  loader.Request(10);
  // A second request during a load does not restart it: the load still ends at 10 + 2 = 12.
  loader.Request(11);
  EXPECT_TRUE(loader.IsLoading());
  EXPECT_FALSE(loader.Update(11.99).has_value());
  const auto outcome = loader.Update(12);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->Loaded());
  EXPECT_TRUE(loader.IsReady());
  EXPECT_FALSE(loader.Update(20).has_value()) << "a loaded slot waits for its show";
  loader.Take();
  EXPECT_FALSE(loader.IsReady());
  loader.Request(30);
  EXPECT_TRUE(loader.Update(32)->Loaded());
}

TEST(AdLoaderTest, FailedLoadsRetryByThemselvesWaitingTwiceAsLongEachTimeUpToTheLongestWait) {
  AdLoader loader({.LoadSeconds = 1, .FailRate = 1, .RetrySeconds = 2, .MaxRetrySeconds = 5});
  loader.Request(0);
  std::vector<double> failedAt;
  for (int tick = 0; tick <= 300; ++tick) {
    // Dividing the tick avoids the rounding error that adding 0.1 three hundred times would build
    // up.
    const double now = tick / 10.0;
    if (const auto outcome = loader.Update(now)) {
      EXPECT_FALSE(outcome->Loaded());
      failedAt.push_back(now);
    }
  }
  // Load 1 s, then waits of 2, 4, 5, 5 s before each next load of 1 s.
  const std::vector<double> expected{1, 4, 9, 15, 21, 27};
  // After the failure at 9 the wait would double to 8 but is held at 5, so the next comes at 9 + 5
  // + 1 = 15. A seventh would fall at 33, beyond the last tick at 30.
  ASSERT_EQ(failedAt.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(failedAt[i], expected[i], 1e-9) << i;
  EXPECT_EQ(loader.FailuresInARow(), 6);
}

TEST(AdLoaderTest, TheShareOfFailuresFollowsTheRateAndTheSeedFixesWhichLoadsFail) {
  // For 1000 loads at a rate of 0.1 the standard deviation is about 9.5 failures, so a margin of
  // 30 is roughly three deviations.
  const struct {
    float FailRate;
    double Low;
    double High;
  } rates[] = {{0.0f, 0.0, 0.0}, {0.1f, 0.07, 0.13}, {0.5f, 0.45, 0.55}, {1.0f, 1.0, 1.0}};
  for (const auto& rate : rates) {
    SCOPED_TRACE(rate.FailRate);
    Engine::Random::InitState(7);
    const auto failures = Failures(1000, rate.FailRate);
    const double share = static_cast<double>(std::count(failures.begin(), failures.end(), true)) / 1000.0;
    EXPECT_GE(share, rate.Low);
    EXPECT_LE(share, rate.High);
  }
  Engine::Random::InitState(42);
  const auto first = Failures(200, 0.3f);
  // Without seeding again, the second run would carry on from where the first left the random
  // state.
  Engine::Random::InitState(42);
  EXPECT_EQ(Failures(200, 0.3f), first);
  Engine::Random::InitState(43);
  EXPECT_NE(Failures(200, 0.3f), first);
}

TEST(AdLoaderTest, AFailureNamesWhyMostlyThatNoAdFilledTheSlot) {
  Engine::Random::InitState(3);
  AdLoader loader({.LoadSeconds = 1, .FailRate = 1, .RetrySeconds = 1, .MaxRetrySeconds = 1});
  loader.Request(0);
  int noFill = 0;
  int failures = 0;
  // Every load fails and is retried without a new request, so the one above is enough to reach 500
  // failures.
  for (int tick = 0; failures < 500; ++tick) {
    if (const auto outcome = loader.Update(tick)) {
      ++failures;
      EXPECT_FALSE(outcome->Error->Message.empty());
      if (outcome->Error->Code == AdErrorCode::NoFill) ++noFill;
    }
  }
  // More than half must be NoFill, but not all, so other codes have to turn up as well.
  EXPECT_GT(noFill, 250);
  EXPECT_LT(noFill, 500);
}

}  // namespace
}  // namespace Platform::Ads::Testing
