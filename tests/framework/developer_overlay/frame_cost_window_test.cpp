/*
 * Adds timed frame costs to a two-second window and compares its last, average, worst and count
 * with a table of cases. Ages are measured from the newest frame's end time, not from a real
 * clock.
 */
#include "framework/developer_overlay/frame_cost_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kivo::Developer {
namespace {

// Frames are listed in the order they ended; the other fields are what the window must report
// after the last one.
struct WindowCase {
  const char* Name;
  std::vector<std::pair<double, double>> Frames;  // (ended at, cost)
  double Last;
  double Average;
  double Worst;
  std::size_t Count;
};

class FrameCostWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FrameCostWindowTest, KeepsOnlyTheFramesOfItsLastSeconds) {
  const WindowCase& c = GetParam();
  FrameCostWindow costs(2.0);
  for (const auto& [at, cost] : c.Frames) costs.Add(at, cost);
  EXPECT_DOUBLE_EQ(costs.Last(), c.Last);
  EXPECT_DOUBLE_EQ(costs.Average(), c.Average);
  EXPECT_DOUBLE_EQ(costs.Worst(), c.Worst);
  EXPECT_EQ(costs.Count(), c.Count);
}

// In OldWorstForgotten the newest frame ends at 2.5, so the one at 0.1 is 2.4 s old and drops out,
// leaving (0.002 + 0.004) / 2 = 0.003. The names become part of the test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameCostWindowTest,
    ::testing::Values(WindowCase{"Empty", {}, 0, 0, 0, 0}, WindowCase{"One", {{0.5, 0.004}}, 0.004, 0.004, 0.004, 1},
                      WindowCase{"AllInside", {{0.1, 0.001}, {0.2, 0.003}, {0.3, 0.002}}, 0.002, 0.002, 0.003, 3},
                      // A worst frame older than two seconds no longer counts.
                      WindowCase{
                          "OldWorstForgotten", {{0.1, 0.009}, {1.0, 0.002}, {2.5, 0.004}}, 0.004, 0.003, 0.004, 2},
                      // Exactly two seconds old is still inside.
                      WindowCase{"EdgeKept", {{1.0, 0.001}, {3.0, 0.003}}, 0.003, 0.002, 0.003, 2},
                      // After a long gap only the newest frame is left.
                      WindowCase{"AfterAGap", {{0.1, 0.005}, {0.2, 0.006}, {60.0, 0.001}}, 0.001, 0.001, 0.001, 1}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(FrameCostWindowClearTest, ClearForgetsEveryFrame) {
  FrameCostWindow costs(2.0);
  costs.Add(0.1, 0.004);
  costs.Clear();
  EXPECT_EQ(costs.Count(), 0u);
  // An emptied window answers zero and does not divide by its count.
  EXPECT_EQ(costs.Worst(), 0.0);
  costs.Add(0.2, 0.001);
  EXPECT_DOUBLE_EQ(costs.Average(), 0.001);
}

}  // namespace
}  // namespace Kivo::Developer
