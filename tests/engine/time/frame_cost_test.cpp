/*
 * Checks the per-frame cost figures (last, worst, average and count) against a clock that moves
 * only when a component's Update advances it, so the expected times are known in advance. Each
 * test starts the application, adds a component that spends time, runs frames and then reads the
 * static FrameCost values. Those values are shared by the whole process, which is why the last
 * test starts a second application and expects them to be empty.
 */
#include "engine/time/frame_cost.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/common/costly_update.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// What subtracting two readings of the clock may leave over.
constexpr double kRounding = 1e-12;

class FrameCostTest : public EngineFixture {};

TEST_F(FrameCostTest, EveryFrameIsMeasuredAroundItsComponentSteps) {
  StartApplication();
  auto* work = GameObject::Create("Work")->AddComponent<CostlyUpdate>();
  App().RunFrames(2);
  work->Costs(FrameCostClock(), 0.003);
  App().RunFrame();
  // Read straight after the costly frame, since the next frame replaces the last value.
  EXPECT_NEAR(FrameCost::GetLast(), 0.003, kRounding);
  work->Costs(FrameCostClock(), 0.001);
  App().RunFrames(2);

  // 2 + 1 + 2 frames have run. The first two cost nothing, so the sum is 0.003 + 2 * 0.001 = 0.005
  // over five frames.
  EXPECT_EQ(FrameCost::GetCount(), 5);
  EXPECT_NEAR(FrameCost::GetLast(), 0.001, kRounding);
  EXPECT_NEAR(FrameCost::GetWorst(), 0.003, kRounding);
  EXPECT_NEAR(FrameCost::GetAverage(), 0.005 / 5, kRounding);
}

// Works a little, then waits for the display and says so.
class WaitingUpdate final : public Component {
 public:
  // Must be set before the first frame, because Update uses it without a check.
  VirtualClock* Clock = nullptr;

 protected:
  void Update() override {
    Clock->Advance(0.002);
    const double presenting = FrameCost::Now();
    Clock->Advance(0.020);
    FrameCost::ExcludeWaiting(FrameCost::Now() - presenting);
  }
};

TEST_F(FrameCostTest, WaitingForTheDisplayIsLeftOutOfTheFramesCost) {
  StartApplication();
  GameObject::Create("Waiting")->AddComponent<WaitingUpdate>()->Clock = &FrameCostClock();
  App().RunFrames(2);
  // Each frame takes 0.022 on the clock and 0.020 of it is excluded, so worst and average agree.
  EXPECT_NEAR(FrameCost::GetWorst(), 0.002, kRounding);
  EXPECT_NEAR(FrameCost::GetAverage(), 0.002, kRounding);
}

TEST_F(FrameCostTest, ANewApplicationStartsFromNoFrames) {
  StartApplication();
  GameObject::Create("Work")->AddComponent<CostlyUpdate>()->Costs(FrameCostClock(), 0.004);
  App().RunFrames(3);
  StopApplication();
  StartApplication();
  EXPECT_EQ(FrameCost::GetCount(), 0);
  EXPECT_EQ(FrameCost::GetWorst(), 0);
  EXPECT_EQ(FrameCost::GetAverage(), 0);
}

}  // namespace
}  // namespace Engine::Testing
