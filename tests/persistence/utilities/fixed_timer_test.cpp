#include "persistence/utilities/fixed_timer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/time/time.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/update_hook.h"

namespace Kivo::Testing {
namespace {

using Utilities::FixedTimer;

class FixedTimerTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }

  // Engine times at which a timer built with `start` fired while updated once a frame
  // for `seconds`; its action asks for `interval` when one is given.
  std::vector<float> Firings(float start, std::optional<float> interval, double seconds) {
    FixedTimer timer(start);
    std::vector<float> fired;
    Engine::Testing::AddUpdateHook([&](std::int64_t) {
      timer.Update([&](const FixedTimer::IntervalCallback& next) {
        fired.push_back(Engine::Time::GetTime());
        if (interval) next(*interval);
      });
    });
    App().Advance(seconds);
    return fired;
  }
};

TEST_F(FixedTimerTest, FiresOnceTheEngineTimeHasPassedItsTime) {
  const struct {
    const char* Name;
    float Start;
    std::optional<float> Interval;
    double Seconds;
    std::size_t Fired;
  } cases[] = {
      {"every second from 0", 0, 1.0f, 10.0, 10},
      {"every half second", 0, 0.5f, 3.0, 6},
      {"not before its start", 5, 1.0f, 4.9, 0},
      {"from its start on", 5, 1.0f, 6.9, 2},
      {"every frame without a callback", 0, std::nullopt, 0.5, 30},
      // A firing due at the instant of a frame is not put off to the next one, so a
      // timer never falls behind the clock.
      {"every second for ten minutes", 0, 1.0f, 600.0, 600},
  };
  for (const auto& test : cases) {
    StopApplication();
    StartApplication();
    EXPECT_EQ(Firings(test.Start, test.Interval, test.Seconds).size(), test.Fired) << test.Name;
  }
}

TEST_F(FixedTimerTest, TheFirstFiringComesWithTheFirstFrameAfterTimeZero) {
  const auto fired = Firings(0, 1.0f, 2.5);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_FLOAT_EQ(fired[0], 1.0f / 60);
  // Each firing comes with the first frame after the second is up.
  for (std::size_t i = 1; i < fired.size(); ++i) {
    EXPECT_GE(fired[i] - fired[i - 1], 1.0f - 1e-4f);
    EXPECT_LE(fired[i] - fired[i - 1], 1.0f + 1.0f / 60 + 1e-4f);
  }
}

TEST_F(FixedTimerTest, UpdatesWithinOneFrameFireOnceAndAnEmptyActionOnlyMovesTheTimer) {
  FixedTimer timer(0);
  int fired = 0;
  const auto count = [&](const FixedTimer::IntervalCallback&) { ++fired; };
  timer.Update(count);
  EXPECT_EQ(fired, 0) << "engine time is still 0";
  App().RunFrame();
  timer.Update(count);
  timer.Update(count);
  EXPECT_EQ(fired, 1);
  App().RunFrame();
  timer.Update({});
  timer.Update(count);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Kivo::Testing
