/*
 * Checks the queue that carries work to the main thread: posted functions wait until the next
 * frame, run in posting order, and may fail without stopping those behind them.
 */
#include "engine/core/main_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

class MainThreadTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }
};

TEST_F(MainThreadTest, RunsWorkFromAnyThreadInOrderOnTheNextFrameIncludingWorkItPosts) {
  std::vector<std::string> log;
  std::thread worker([&] { MainThread::Post([&] { log.push_back("from worker"); }); });
  // Joining first makes the worker's post certain to precede the main thread's, so the expected
  // order is fixed.
  worker.join();
  MainThread::Post([&] {
    log.push_back("from main");
    // Posted while the queue is running, it must still run in this same frame.
    MainThread::Post([&] { log.push_back("posted while running"); });
  });
  EXPECT_TRUE(log.empty());
  App().RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"from worker", "from main", "posted while running"}));
  EXPECT_FALSE(MainThread::HasPending());
}

TEST_F(MainThreadTest, FailingWorkIsWrittenToTheConsoleAndTheRestStillRuns) {
  int ran = 0;
  MainThread::Post([] { throw std::runtime_error("answer was garbage"); });
  // An int has no what() text, so the console gets the unknown-type line.
  MainThread::Post([] { throw 7; });
  MainThread::Post([&] { ++ran; });
  App().RunFrame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(Captured().Lines(LogChannel::Error), (std::vector<std::string>{"Unhandled exception: answer was garbage",
                                                                           "Unhandled exception of an unknown type"}));
}

}  // namespace
}  // namespace Engine::Testing
