#include "engine/time/frame_cost.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/game_object.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// Holds its one frame's Update for at least `Spin` of wall-clock time.
class SlowUpdate final : public Component {
 public:
  std::chrono::microseconds Spin{0};

 protected:
  void Update() override {
    const auto until = std::chrono::steady_clock::now() + Spin;
    while (std::chrono::steady_clock::now() < until) {
    }
    Spin = std::chrono::microseconds(0);
  }
};

class FrameCostTest : public EngineFixture {};

TEST_F(FrameCostTest, EveryFrameIsMeasuredAroundItsComponentSteps) {
  StartApplication();
  auto* slow = GameObject::Create("Slow")->AddComponent<SlowUpdate>();
  App().RunFrames(2);
  slow->Spin = std::chrono::microseconds(3000);
  App().RunFrame();
  EXPECT_GE(FrameCost::GetLast(), 0.003);
  App().RunFrames(2);

  EXPECT_EQ(FrameCost::GetCount(), 5);
  EXPECT_GE(FrameCost::GetWorst(), 0.003);
  EXPECT_GE(FrameCost::GetAverage(), 0.003 / 5);
  EXPECT_LE(FrameCost::GetAverage(), FrameCost::GetWorst());
}

// Reports the whole of its slow Update as time spent waiting.
class WaitingUpdate final : public Component {
 protected:
  void Update() override {
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < started + std::chrono::milliseconds(20)) {
    }
    FrameCost::ExcludeWaiting(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
};

TEST_F(FrameCostTest, WaitingForTheDisplayIsLeftOutOfTheFramesCost) {
  StartApplication();
  GameObject::Create("Waiting")->AddComponent<WaitingUpdate>();
  App().RunFrames(2);
  EXPECT_LT(FrameCost::GetWorst(), 0.020);
}

TEST_F(FrameCostTest, ANewApplicationStartsFromNoFrames) {
  StartApplication();
  App().RunFrames(3);
  StopApplication();
  StartApplication();
  EXPECT_EQ(FrameCost::GetCount(), 0);
  EXPECT_EQ(FrameCost::GetWorst(), 0);
  EXPECT_EQ(FrameCost::GetAverage(), 0);
}

}  // namespace
}  // namespace Engine::Testing
