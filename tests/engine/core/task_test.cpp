/*
 * Checks coroutine tasks against the frame loop: when they start, in which frame they resume,
 * where their exceptions go and when their coroutine frames are freed. A task runs inside the call
 * until its first real wait, then continues from a later frame's main-thread queue. Tests stamp
 * log lines with the frame count to pin down that timing, and count destroyed probes to show that
 * owned, detached and abandoned tasks leave nothing behind.
 */
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/main_thread.h"
#include "engine/time/time.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/update_hook.h"

namespace Engine::Testing {
namespace {

using Frames = std::vector<std::int64_t>;

std::int64_t Frame() { return Time::GetFrameCount(); }
std::string At(const std::string& what) { return what + "@" + std::to_string(Frame()); }

// Counts the frames of tasks that have gone, so a test sees none is left behind.
struct FrameProbe {
  // Refers to the test's counter, which must outlive the coroutine holding the probe.
  int& Destroyed;
  ~FrameProbe() { ++Destroyed; }
};

Task<int> Leaf(int value) { co_return value; }

// Awaits three tasks that are already complete, so it never pauses and gives 1 + 2 = 3.
Task<int> Sum() {
  co_await CompletedTask();
  const int a = co_await Leaf(1);
  const int b = co_await FromResult(2);
  co_return a + b;
}

// Turns that 3 into "sum 30".
Task<std::string> Describe() { co_return "sum " + std::to_string(10 * co_await Sum()); }

// The coroutine keeps both parameters as references, so the source and the log must outlive the
// task.
Task<> AwaitSource(TaskCompletionSource<int>& source, std::vector<std::string>& log) {
  log.push_back(At("waiting"));
  const int value = co_await source.GetTask();
  log.push_back(At("got " + std::to_string(value)));
}

// Records the starting frame and then one per resume, so a count of 3 started in frame 2 gives 2,
// 3, 4, 5.
Task<> AwaitFrames(int count, Frames& frames) {
  frames.push_back(Frame());
  for (int i = 0; i < count; ++i) {
    co_await NextFrameAsync{};
    frames.push_back(Frame());
  }
}

class LateLog final : public Component {
 public:
  std::vector<std::string>* Log = nullptr;
  std::int64_t OnlyFrame = 0;

 protected:
  void LateUpdate() override {
    // Log must be set before OnlyFrame arrives; in other frames it isn't touched.
    if (Frame() == OnlyFrame) Log->push_back(At("late update"));
  }
};

class TaskTest : public EngineFixture {
 protected:
  void SetUp() override { StartApplication(); }
};

TEST_F(TaskTest, AChainOfTasksThatCompleteAtOnceCompletesInsideTheFirstCall) {
  Task<std::string> task = Describe();
  EXPECT_TRUE(task.IsCompleted());
  // Nothing was queued, so the chain finished without help from the frame loop.
  EXPECT_FALSE(MainThread::HasPending());
  EXPECT_EQ(task.await_resume(), "sum 30");
}

TEST_F(TaskTest, ACompletionSourceSetInALaterFrameResumesItsAwaiterFromThatFramesQueueRun) {
  TaskCompletionSource<int> source;
  std::vector<std::string> log;
  bool queuedAfterSet = false;
  Task<> task = AwaitSource(source, log);
  AddUpdateHook([&](std::int64_t frame) {
    if (frame != 3) return;
    source.SetResult(7);
    // Logged after SetResult yet expected before "got 7", which shows that setting the result
    // queues the awaiter instead of resuming it on the spot.
    log.push_back(At("set"));
    queuedAfterSet = MainThread::HasPending();
  });
  // Marks the late update of frame 3, so the log also shows that the queue runs between the update
  // and the late update.
  auto* late = GameObject::Create("Late")->AddComponent<LateLog>();
  late->Log = &log;
  late->OnlyFrame = 3;
  App().RunFrames(2);
  EXPECT_FALSE(task.IsCompleted());
  App().RunFrame();
  EXPECT_TRUE(queuedAfterSet);
  EXPECT_EQ(log, (std::vector<std::string>{"waiting@0", "set@3", "got 7@3", "late update@3"}));
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, ACompletionSourceAlreadySetContinuesWithoutAPause) {
  TaskCompletionSource<int> source;
  source.SetResult(5);
  // The first result stands: the awaiter gets 5, and this call changes nothing.
  source.SetResult(6);
  std::vector<std::string> log;
  Task<> task = AwaitSource(source, log);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(log, (std::vector<std::string>{"waiting@0", "got 5@0"}));
}

TEST_F(TaskTest, NextFrameAsyncResumesOncePerFrameWhereverItIsAwaited) {
  Frames betweenFrames;
  Frames fromUpdate;
  std::vector<Task<>> tasks;
  AddUpdateHook([&](std::int64_t frame) {
    // Started in the middle of frame 4's update, so the first resume must come in frame 5 and not
    // in the rest of frame 4.
    if (frame == 4) tasks.push_back(AwaitFrames(3, fromUpdate));
  });
  // Brings the frame count to 2, the first value the task started between frames will record.
  App().RunFrames(2);
  tasks.push_back(AwaitFrames(3, betweenFrames));
  App().RunFrames(8);
  EXPECT_EQ(betweenFrames, (Frames{2, 3, 4, 5}));
  EXPECT_EQ(fromUpdate, (Frames{4, 5, 6, 7}));
  for (const auto& task : tasks) EXPECT_TRUE(task.IsCompleted());
}

Task<int> ThrowsAtOnce() {
  throw std::runtime_error("socket closed");
  // Never reached, but its presence makes this function a coroutine, so the exception is stored in
  // the task instead of leaving the call.
  co_return 0;
}

Task<int> ThrowsAfterAFrame() {
  co_await NextFrameAsync{};
  throw std::runtime_error("socket closed");
}

Task<std::string> CatchFailure(std::function<Task<int>()> failing) {
  try {
    // The await has to sit inside the try block, because a stored exception is thrown again at
    // that point.
    co_return std::to_string(co_await failing());
  } catch (const std::runtime_error& error) {
    co_return std::string("caught ") + error.what();
  }
}

struct FailureCase {
  std::string Name;
  std::function<Task<int>(TaskCompletionSource<int>&)> Make;
  friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.Name; }
};

class TaskFailureTest : public TaskTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TaskFailureTest, AnExceptionPropagatesToTheAwaiter) {
  TaskCompletionSource<int> source;
  Task<std::string> task = CatchFailure([&] { return GetParam().Make(source); });
  App().RunFrame();
  // Matters to the completion source case; the other two cases never await this source.
  source.SetException(std::make_exception_ptr(std::runtime_error("socket closed")));
  App().RunFrames(2);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.await_resume(), "caught socket closed");
  // The awaiter caught the exception, so it must not be reported as unhandled as well.
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, TaskFailureTest,
                         ::testing::Values(FailureCase{"ThrownAtOnce", [](auto&) { return ThrowsAtOnce(); }},
                                           FailureCase{"ThrownAfterAFrame", [](auto&) { return ThrowsAfterAFrame(); }},
                                           FailureCase{"CompletionSourceException",
                                                       [](auto& source) { return source.GetTask(); }}),
                         [](const auto& testCase) { return testCase.param.Name; });

Task<> FailsUnobserved(int& destroyed, int frames, bool standardError) {
  // Lives in the coroutine's frame, so its destructor shows when that frame goes, also when the
  // body throws.
  FrameProbe probe{destroyed};
  // With 0 frames the loop is skipped and the task has already failed when the call returns.
  for (int i = 0; i < frames; ++i) co_await NextFrameAsync{};
  if (standardError) throw std::runtime_error("lost answer");
  throw 42;
}

enum class Owner { DroppedAtOnce, DetachedWhileWaiting, DestroyedAfterCompletion };

struct UnobservedCase {
  std::string Name;
  Owner Ownership;
  bool StandardError;
  std::string Line;
  friend void PrintTo(const UnobservedCase& c, std::ostream* out) { *out << c.Name; }
};

class UnobservedErrorTest : public TaskTest, public ::testing::WithParamInterface<UnobservedCase> {};

TEST_P(UnobservedErrorTest, IsWrittenToTheConsoleErrorChannelOnceAndTheFrameIsFreed) {
  const UnobservedCase& param = GetParam();
  int destroyed = 0;
  switch (param.Ownership) {
    case Owner::DroppedAtOnce:
      // The failure is already stored when Detach is called, so it has to be reported then.
      FailsUnobserved(destroyed, 0, param.StandardError).Detach();
      break;
    case Owner::DetachedWhileWaiting:
      FailsUnobserved(destroyed, 2, param.StandardError).Detach();
      // The task fails in the second frame, after it was detached; three frames leave one to
      // spare.
      App().RunFrames(3);
      break;
    case Owner::DestroyedAfterCompletion: {
      Task<> kept = FailsUnobserved(destroyed, 1, param.StandardError);
      App().RunFrames(2);
      EXPECT_TRUE(kept.IsCompleted());
      // While the task is still owned its error could yet be awaited, so nothing is written until
      // kept is destroyed at the end of this block.
      EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
      break;
    }
  }
  EXPECT_EQ(Captured().Lines(LogChannel::Error), (std::vector<std::string>{param.Line}));
  EXPECT_EQ(destroyed, 1);
}

INSTANTIATE_TEST_SUITE_P(Owners, UnobservedErrorTest,
                         ::testing::Values(UnobservedCase{"DroppedAtOnce", Owner::DroppedAtOnce, true,
                                                          "Unhandled exception: lost answer"},
                                           UnobservedCase{"DetachedWhileWaiting", Owner::DetachedWhileWaiting, true,
                                                          "Unhandled exception: lost answer"},
                                           UnobservedCase{"DestroyedAfterCompletion", Owner::DestroyedAfterCompletion,
                                                          true, "Unhandled exception: lost answer"},
                                           UnobservedCase{"UnknownTypeDetached", Owner::DetachedWhileWaiting, false,
                                                          "Unhandled exception of an unknown type"}),
                         [](const auto& testCase) { return testCase.param.Name; });

TEST_F(TaskTest, EveryFrameOfADetachedChainIsFreedWhenItEnds) {
  int destroyed = 0;
  // The counter comes in as a parameter because the coroutine frame keeps parameters, while a
  // capture would depend on the lambda object staying alive.
  auto chain = [](int& counter) -> Task<> {
    FrameProbe outer{counter};
    co_await [](int& innerCounter) -> Task<> {
      FrameProbe inner{innerCounter};
      co_await NextFrameAsync{};
    }(counter);
  };
  chain(destroyed).Detach();
  EXPECT_EQ(destroyed, 0);
  App().RunFrames(2);
  // One for the outer and one for the inner coroutine.
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(MainThread::HasPending());
}

// A run may end while work still waits: for the next frame, or for an answer that comes
// after the run (or never). Its frames go with the run, and a late answer resumes nothing.
TEST_F(TaskTest, ADetachedChainStillWaitingWhenTheRunEndsIsFreedWithIt) {
  const struct {
    const char* Name;
    bool WaitsForASource;
  } cases[] = {{"waiting for the next frame", false}, {"waiting for an answer", true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // The previous case ended its run with StopApplication, so the next needs a new one.
    StartApplication();
    int destroyed = 0;
    // Declared outside the coroutines so that it survives the run and can still be answered
    // afterwards.
    TaskCompletionSource<> answer;
    auto chain = [](int& counter, TaskCompletionSource<>& source, bool waitsForSource) -> Task<> {
      FrameProbe outer{counter};
      co_await [](int& innerCounter, TaskCompletionSource<>& innerSource, bool innerWaits) -> Task<> {
        FrameProbe inner{innerCounter};
        if (innerWaits) {
          co_await innerSource.GetTask();
        } else {
          co_await NextFrameAsync{};
        }
      }(counter, source, waitsForSource);
    };
    chain(destroyed, answer, test.WaitsForASource).Detach();
    EXPECT_EQ(destroyed, 0);
    StopApplication();
    // Both frames must be gone before the answer is set, or it would still have someone to resume.
    EXPECT_EQ(destroyed, 2);
    answer.SetResult();
    EXPECT_FALSE(MainThread::HasPending()) << "the answer finds nobody to resume";
  }
}

}  // namespace
}  // namespace Engine::Testing
