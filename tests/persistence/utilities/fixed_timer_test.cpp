#include "persistence/utilities/fixed_timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/time/time.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/update_hook.h"

namespace Kivo::Testing {
namespace {

using Utilities::FixedTimer;

// Calls a test's callback at every physics step.
class FixedStepHook final : public Engine::Component {
 public:
  std::function<void()> Action;

 protected:
  void FixedUpdate() override { Action(); }
};

class FixedTimerTest : public Engine::Testing::EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }

  // Engine times at which a timer built with `start` fired while updated for `seconds`,
  // once a frame or, given `physicsStep`, at every physics step of that length; its
  // action asks for `interval` when one is given.
  std::vector<float> Firings(float start, std::optional<float> interval, double seconds,
                             std::optional<float> physicsStep = std::nullopt) {
    FixedTimer timer(start);
    std::vector<float> fired;
    const auto update = [&] {
      timer.Update([&](const FixedTimer::IntervalCallback& next) {
        fired.push_back(Engine::Time::GetTime());
        if (interval) next(*interval);
      });
    };
    if (physicsStep) {
      Engine::Time::SetFixedDeltaTime(*physicsStep);
      Engine::GameObject::Create("FixedStepHook")->AddComponent<FixedStepHook>()->Action = update;
    } else {
      Engine::Testing::AddUpdateHook([&](std::int64_t) { update(); });
    }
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
    std::optional<float> PhysicsStep = std::nullopt;
  } cases[] = {
      {"every second from 0", 0, 1.0f, 9.5, 10},
      {"every half second", 0, 0.5f, 2.9, 6},
      {"not before its start", 5, 1.0f, 4.9, 0},
      {"from its start on", 5, 1.0f, 6.9, 2},
      {"every frame without a callback", 0, std::nullopt, 0.5, 30},
      // A firing comes with the first update after it is due, so a timer never falls
      // behind the clock: by 599.5 s the firings due at 0, 1, ... 599 s have come.
      {"every second for ten minutes", 0, 1.0f, 599.5, 600},
      // However late in its step each firing comes, the next is due a second after the
      // last one was due.
      {"every second at a 0.02 s physics step", 0, 1.0f, 599.5, 600, 0.02f},
      {"every second at a 0.3 s physics step", 0, 1.0f, 89.5, 90, 0.3f},
      {"every second at a 0.7 s physics step", 0, 1.0f, 90.0, 90, 0.7f},
      {"every half second at a 0.3 s physics step", 0, 0.5f, 29.9, 60, 0.3f},
  };
  for (const auto& test : cases) {
    StopApplication();
    StartApplication();
    EXPECT_EQ(Firings(test.Start, test.Interval, test.Seconds, test.PhysicsStep).size(), test.Fired) << test.Name;
  }
}

TEST_F(FixedTimerTest, TheFirstFiringComesWithTheFirstFrameAfterTimeZero) {
  const auto fired = Firings(0, 1.0f, 2.5);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_FLOAT_EQ(fired[0], 1.0f / 60);
  // Each firing comes with the first frame after its second is up.
  for (std::size_t i = 1; i < fired.size(); ++i) {
    EXPECT_GT(fired[i], static_cast<float>(i)) << i;
    EXPECT_LE(fired[i], static_cast<float>(i) + 1.0f / 60 + 1e-4f) << i;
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
