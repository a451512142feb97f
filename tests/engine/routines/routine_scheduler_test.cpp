/*
 * Runs coroutines, timed waits and delayed calls on a host component, logs the frame in which each
 * step happens and compares the logs with exact lists. The routines at the top write into vectors
 * owned by the test, so those vectors must outlive the routines. The fixture supplies a running
 * application, a loaded scene and one host; a test starts a routine on that host, advances frames
 * and reads the log. Frame 0 is the time before the first frame is run, so a routine started then
 * logs 0 and can first resume in frame 1.
 */
#include "engine/routines/routine_scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/update_hook.h"

namespace Engine::Testing {
namespace {

using Frames = std::vector<std::int64_t>;

std::int64_t Frame() { return Time::GetFrameCount(); }
// Joins step and frame number, for example "child end@3", so that one comparison checks both the
// order of the steps and their timing.
std::string At(const std::string& what) { return what + "@" + std::to_string(Frame()); }

class RoutineHost : public Component {
 public:
  // Touched by the locals of its routines as they unwind: they may rely on their host.
  int UnwoundLocals = 0;
  // Null until a test sets it. Fire does not check it, so it must be set before an invoked Fire
  // falls due.
  Frames* FiredFrames = nullptr;
  void Fire() { FiredFrames->push_back(Frame()); }
};

// Kept outside the probe because a test reads it after the routine's frame, and the probe in it,
// are gone. Destroyed is a count rather than a flag, so a second destruction would show up as 2.
struct ProbeRecord {
  int Destroyed = 0;
  bool HostAliveWhenDestroyed = false;
};

// A routine's local that notes when the routine's frame goes.
class LocalProbe {
 public:
  LocalProbe(RoutineHost& host, ProbeRecord& record) : _host(&host), _hostRef(&host), _record(record) {}
  // A copy would add its own destruction to the count and break the tests that expect exactly 1.
  LocalProbe(const LocalProbe&) = delete;
  LocalProbe& operator=(const LocalProbe&) = delete;
  ~LocalProbe() {
    ++_record.Destroyed;
    // The Ref turns empty when the host is destroyed while the raw pointer keeps its old value, so
    // the Ref is asked first and the pointer is followed only if the host is still there.
    _record.HostAliveWhenDestroyed = static_cast<bool>(_hostRef);
    if (_record.HostAliveWhenDestroyed) ++_host->UnwoundLocals;
  }

 private:
  RoutineHost* _host;
  Ref<RoutineHost> _hostRef;
  ProbeRecord& _record;
};

// Logs waits + 1 frames, since the first entry comes before any wait: 3 waits started in frame 4
// give 4, 5, 6, 7.
Routine RecordFrames(Frames& frames, int waits) {
  frames.push_back(Frame());
  for (int i = 0; i < waits; ++i) {
    co_await NextFrame{};
    frames.push_back(Frame());
  }
}

Routine TwoSteps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame{};
  log.push_back("second");
}

Routine WaitThenRecord(float seconds, Frames& frames) {
  frames.push_back(Frame());
  co_await WaitForSeconds(seconds);
  frames.push_back(Frame());
}

// Both the routine and the condition hold the flag by reference. That lets a waiting routine see
// the test change it, and it means the flag must outlive the routine.
Routine WaitForFlag(const bool& flag, Frames& frames) {
  frames.push_back(Frame());
  co_await WaitUntil([&flag] { return flag; });
  frames.push_back(Frame());
}

Routine Child(std::vector<std::string>& log, int waits) {
  log.push_back(At("child"));
  for (int i = 0; i < waits; ++i) co_await NextFrame{};
  log.push_back(At("child end"));
}

Routine Parent(std::vector<std::string>& log, int childWaits) {
  log.push_back(At("parent"));
  co_await Child(log, childWaits);
  log.push_back(At("parent resumes"));
  co_await NextFrame{};
  log.push_back(At("parent end"));
}

// The loop has no exit, so the probe is destroyed only when something else ends the routine and
// its frame is torn down.
Routine GuardedLoop(RoutineHost& host, ProbeRecord& record, Frames& frames) {
  LocalProbe probe(host, record);
  while (true) {
    frames.push_back(Frame());
    co_await NextFrame{};
  }
}

// The probe sits in the awaited routine's frame, not in this one, which shows whether ending the
// outer routine also unwinds the inner one.
Routine GuardedChildLoop(RoutineHost& host, ProbeRecord& record, Frames& frames) {
  co_await GuardedLoop(host, record, frames);
}

// Stopping itself does not cut the routine off in the middle of a step: the line after
// StopCoroutine still runs, and the routine ends at the following co_await. The last log line is
// there to expose a wrong resume.
Routine StopsItself(RoutineHost& host, const Coroutine& self, ProbeRecord& record, std::vector<std::string>& log) {
  LocalProbe probe(host, record);
  co_await NextFrame{};
  host.StopCoroutine(self);
  log.push_back("after stop");
  co_await NextFrame{};
  log.push_back("resumed after stop");
}

// With waitsBefore 0 the body throws before it has ever paused, which is while StartCoroutine is
// still running it. With a larger number it throws in the frame of the last resume.
Routine Throws(int waitsBefore, std::vector<std::string>& log) {
  for (int i = 0; i < waitsBefore; ++i) co_await NextFrame{};
  log.push_back(At("throwing"));
  throw std::runtime_error("fuse blew");
}

Routine AwaitsThrowingChild(std::vector<std::string>& log) {
  co_await Throws(1, log);
  log.push_back("parent resumed after the child threw");
}

class RoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    WriteResource("Scenes/Level.json", R"({"$type": "Scene"})");
    WriteResource("Scenes/Other.json", R"({"$type": "Scene"})");
    StartApplication();
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    // The host is created after the scene is loaded, because a scene load ends the routines of a
    // host that already exists, as HostEndTest checks.
    _host = GameObject::Create("Host")->AddComponent<RoutineHost>();
  }

  RoutineHost& Host() { return *_host; }
  RoutineScheduler& Routines() { return App().GetWorld().Routines(); }

 private:
  // Set once in SetUp and not cleared when the host is destroyed, so Host() must not be used after
  // a test has ended the host.
  RoutineHost* _host = nullptr;
};

// StartCoroutine runs the body itself up to the first co_await, which is why "first" is in the log
// before any frame has run. The handle's name is the name of the routine function.
TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  std::vector<std::string> log;
  const Coroutine handle = Host().StartCoroutine(TwoSteps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_EQ(handle.Name(), "TwoSteps");
  EXPECT_TRUE(Routines().IsRunning(handle));
  App().RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(Routines().IsRunning(handle));
}

// Covers two starting points: inside the update of frame 4, and between frames 2 and 3, when the
// counter still reads 2. In both cases the first resume belongs to the next frame, not to the one
// in which the routine started.
TEST_F(RoutineTest, NextFrameResumesExactlyOneFrameLater) {
  Frames fromUpdate;
  Frames betweenFrames;
  AddUpdateHook([&](std::int64_t frame) {
    if (frame == 4) Host().StartCoroutine(RecordFrames(fromUpdate, 3));
  });
  App().RunFrames(2);
  Host().StartCoroutine(RecordFrames(betweenFrames, 3));
  App().RunFrames(10);
  EXPECT_EQ(fromUpdate, (Frames{4, 5, 6, 7}));
  EXPECT_EQ(betweenFrames, (Frames{2, 3, 4, 5}));
}

struct SecondsCase {
  float Seconds;
  float TimeScale;
  // The wait divided by the game time per frame, rounded up, and at least 1. For 0.34 s that is
  // 20.4 frames, so 21; for 0.5 s at scale 0.5 a frame counts only 1/120 s, so 60. A wait of zero
  // seconds still costs one frame.
  int FramesLater;
  friend void PrintTo(const SecondsCase& c, std::ostream* out) { *out << c.Seconds << " s at scale " << c.TimeScale; }
};

class WaitForSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitForSecondsTest, ResumesInTheFirstFrameAtLeastThatMuchGameTimeLater) {
  const SecondsCase& param = GetParam();
  Time::SetTimeScale(param.TimeScale);
  constexpr std::int64_t kStartFrame = 10;
  Frames frames;
  AddUpdateHook([&](std::int64_t frame) {
    if (frame == kStartFrame) Host().StartCoroutine(WaitThenRecord(param.Seconds, frames));
  });
  // The 5 spare frames let a resume that comes slightly late appear in the log with its wrong
  // number instead of just being absent.
  App().RunFrames(static_cast<int>(kStartFrame) + param.FramesLater + 5);
  EXPECT_EQ(frames, (Frames{kStartFrame, kStartFrame + param.FramesLater}));
}

// At 60 frames per second one frame is 1/60 s of game time at scale 1.
INSTANTIATE_TEST_SUITE_P(SixtyFramesPerSecond, WaitForSecondsTest,
                         ::testing::Values(SecondsCase{0.0f, 1.0f, 1}, SecondsCase{0.01f, 1.0f, 1},
                                           SecondsCase{0.1f, 1.0f, 6}, SecondsCase{0.34f, 1.0f, 21},
                                           SecondsCase{1.0f, 1.0f, 60}, SecondsCase{0.5f, 0.5f, 60}));

// The hook sets the flag during frame 7 and the routine resumes in that same frame, so the
// condition has to be tested after the update hook has run.
TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool flag = false;
  Frames frames;
  AddUpdateHook([&](std::int64_t frame) {
    if (frame == 7) flag = true;
  });
  Host().StartCoroutine(WaitForFlag(flag, frames));
  App().RunFrames(6);
  EXPECT_EQ(frames, (Frames{0}));
  App().RunFrames(3);
  EXPECT_EQ(frames, (Frames{0, 7}));
}

// Unlike NextFrame or a wait of zero seconds, a condition that is already true costs no frame:
// both entries are logged inside StartCoroutine, in frame 0.
TEST_F(RoutineTest, WaitUntilAConditionThatAlreadyHoldsDoesNotPause) {
  const bool flag = true;
  Frames frames;
  Host().StartCoroutine(WaitForFlag(flag, frames));
  EXPECT_EQ(frames, (Frames{0, 0}));
}

struct NestedCase {
  int ChildWaits;
  std::vector<std::string> Log;
  friend void PrintTo(const NestedCase& c, std::ostream* out) { *out << "child waits " << c.ChildWaits; }
};

class NestedRoutineTest : public RoutineTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedRoutineTest, AwaitingARoutineRunsItInsideAndResumesWhenItEnds) {
  std::vector<std::string> log;
  App().RunFrame();
  const Coroutine handle = Host().StartCoroutine(Parent(log, GetParam().ChildWaits));
  App().RunFrames(GetParam().ChildWaits + 3);
  EXPECT_EQ(log, GetParam().Log);
  EXPECT_FALSE(Routines().IsRunning(handle));
}

// With 2 waits the child starts in frame 1 and resumes in 2 and 3. The parent goes on in frame 3,
// in which the child ends, and its own NextFrame takes it to 4. With 0 waits the child never
// pauses, so all but the last step happen in frame 1.
INSTANTIATE_TEST_SUITE_P(
    ChildWaits, NestedRoutineTest,
    ::testing::Values(NestedCase{0, {"parent@1", "child@1", "child end@1", "parent resumes@1", "parent end@2"}},
                      NestedCase{2, {"parent@1", "child@1", "child end@3", "parent resumes@3", "parent end@4"}}));

// The stop comes after frame 2, so the stopped routine logs nothing from frame 3 on. The second
// routine on the same host must run to its end in frame 5, which shows that only the given handle
// is stopped.
TEST_F(RoutineTest, StopCoroutineFromOutsideEndsItAndUnwindsItsLocals) {
  ProbeRecord record;
  Frames frames;
  Frames other;
  const Coroutine handle = Host().StartCoroutine(GuardedChildLoop(Host(), record, frames));
  Host().StartCoroutine(RecordFrames(other, 5));
  App().RunFrames(2);
  Host().StopCoroutine(handle);
  EXPECT_FALSE(Routines().IsRunning(handle));
  App().RunFrames(3);
  EXPECT_EQ(frames, (Frames{0, 1, 2}));
  EXPECT_EQ(record.Destroyed, 1);
  EXPECT_TRUE(record.HostAliveWhenDestroyed);
  EXPECT_EQ(other, (Frames{0, 1, 2, 3, 4, 5}));
}

TEST_F(RoutineTest, StopCoroutineFromInsideEndsItAtItsNextWait) {
  ProbeRecord record;
  std::vector<std::string> log;
  Coroutine handle;
  // The routine takes handle by reference, and it is assigned only when StartCoroutine returns.
  // The routine must therefore wait once before it reads it; before that first wait it would see
  // an empty handle.
  handle = Host().StartCoroutine(StopsItself(Host(), handle, record, log));
  App().RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
  EXPECT_EQ(record.Destroyed, 1);
  EXPECT_FALSE(Routines().IsRunning(handle));
  EXPECT_EQ(Routines().RunningCount(), 0u);
}

enum class HostEnd { DestroyObject, DestroyComponent, DestroyImmediate, LoadAnotherScene };

struct HostEndCase {
  HostEnd Way;
  // A destroyed component goes at the end of the frame; its object's destruction stops
  // its steps and routines at once.
  std::int64_t LastFrame;
  friend void PrintTo(const HostEndCase& c, std::ostream* out) { *out << static_cast<int>(c.Way); }
};

class HostEndTest : public RoutineTest, public ::testing::WithParamInterface<HostEndCase> {
 protected:
  void End(RoutineHost& host) {
    switch (GetParam().Way) {
      case HostEnd::DestroyObject:
        Destroy(host.GetGameObject());
        break;
      case HostEnd::DestroyComponent:
        Destroy(host);
        break;
      case HostEnd::DestroyImmediate:
        App().GetWorld().DestroyImmediate(host.GetGameObject());
        break;
      case HostEnd::LoadAnotherScene:
        ASSERT_TRUE(SceneManager::LoadScene("Other"));
        break;
    }
  }
};

TEST_P(HostEndTest, ARoutineEndsWithItsHostAndItsLocalsGoFirst) {
  ProbeRecord record;
  ProbeRecord nestedRecord;
  Frames frames;
  Frames nestedFrames;
  const Coroutine handle = Host().StartCoroutine(GuardedLoop(Host(), record, frames));
  Host().StartCoroutine(GuardedChildLoop(Host(), nestedRecord, nestedFrames));
  App().RunFrames(3);
  End(Host());
  // Only the destroyed component keeps its routine running after the call. It resumes once more in
  // frame 4 and goes at the end of that frame, hence LastFrame 4 where the other ways have 3.
  EXPECT_EQ(Routines().IsRunning(handle), GetParam().Way == HostEnd::DestroyComponent);
  App().RunFrames(3);
  Frames expected;
  for (std::int64_t frame = 0; frame <= GetParam().LastFrame; ++frame) expected.push_back(frame);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(nestedFrames, expected);
  // Both the direct routine and the awaited one must unwind exactly once, while the host can still
  // be reached from their locals.
  for (const ProbeRecord* probe : {&record, &nestedRecord}) {
    EXPECT_EQ(probe->Destroyed, 1);
    EXPECT_TRUE(probe->HostAliveWhenDestroyed);
  }
  EXPECT_EQ(Routines().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, HostEndTest,
                         ::testing::Values(HostEndCase{HostEnd::DestroyObject, 3},
                                           HostEndCase{HostEnd::DestroyComponent, 4},
                                           HostEndCase{HostEnd::DestroyImmediate, 3},
                                           HostEndCase{HostEnd::LoadAnotherScene, 3}));

struct ThrowCase {
  std::string Name;
  // A factory rather than a finished routine, because the routine needs the log of the test body,
  // which does not exist yet when the parameters are listed.
  std::function<Routine(std::vector<std::string>&)> Make;
  std::vector<std::string> Log;
  friend void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.Name; }
};

class RoutineErrorTest : public RoutineTest, public ::testing::WithParamInterface<ThrowCase> {};

// The exception does not reach the caller of StartCoroutine or RunFrames, and the other routine on
// the host still logs all its frames. The error line names the routine that threw, so an awaited
// Throws is reported under its own name and not its parent's.
TEST_P(RoutineErrorTest, AnExceptionIsWrittenToTheConsoleAndEndsTheRoutine) {
  std::vector<std::string> log;
  Frames other;
  App().RunFrame();
  const Coroutine handle = Host().StartCoroutine(GetParam().Make(log));
  Host().StartCoroutine(RecordFrames(other, 4));
  App().RunFrames(4);
  EXPECT_EQ(log, GetParam().Log);
  EXPECT_FALSE(Routines().IsRunning(handle));
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Unhandled exception in routine 'Throws': fuse blew"}));
  EXPECT_EQ(other, (Frames{1, 2, 3, 4, 5}));
}

// The routines start in frame 1, so two waits lead to a throw in frame 3 and the child's single
// wait to one in frame 2. The awaiting parent ends with its child and does not log its second
// step.
INSTANTIATE_TEST_SUITE_P(
    Places, RoutineErrorTest,
    ::testing::Values(ThrowCase{"BeforeTheFirstWait", [](auto& log) { return Throws(0, log); }, {"throwing@1"}},
                      ThrowCase{"AfterAWait", [](auto& log) { return Throws(2, log); }, {"throwing@3"}},
                      ThrowCase{
                          "InAnAwaitedChild", [](auto& log) { return AwaitsThrowingChild(log); }, {"throwing@2"}}),
    [](const auto& testCase) { return testCase.param.Name; });

enum class InvokeEnd { None, DestroyObject, DestroyComponent, CancelInvoke };

class InvokeTest : public RoutineTest, public ::testing::WithParamInterface<InvokeEnd> {};

// At 60 frames per second 0.5 s falls due in frame 30. The host is ended or the call cancelled
// after frame 10, while it is still pending. The run then goes on to frame 90, far enough for a
// repeated call to show.
TEST_P(InvokeTest, CallsOnceAfterTheDelayUnlessTheHostIsGoneOrCancelled) {
  Frames fired;
  Host().FiredFrames = &fired;
  Host().Invoke(&RoutineHost::Fire, 0.5f);
  App().RunFrames(10);
  switch (GetParam()) {
    case InvokeEnd::None:
      break;
    case InvokeEnd::DestroyObject:
      Destroy(Host().GetGameObject());
      break;
    case InvokeEnd::DestroyComponent:
      Destroy(Host());
      break;
    case InvokeEnd::CancelInvoke:
      Host().CancelInvoke();
      break;
  }
  App().RunFrames(80);
  EXPECT_EQ(fired, GetParam() == InvokeEnd::None ? Frames{30} : Frames{});
}

INSTANTIATE_TEST_SUITE_P(Ends, InvokeTest,
                         ::testing::Values(InvokeEnd::None, InvokeEnd::DestroyObject, InvokeEnd::DestroyComponent,
                                           InvokeEnd::CancelInvoke));

// The cancelled call would have fired in frame 6. The one made after CancelInvoke has no delay and
// fires in frame 1, and the other host's call still arrives in frame 6, so cancelling affects only
// calls already pending on that host.
TEST_F(RoutineTest, CancelInvokeLeavesLaterInvokesAndOtherHostsAlone) {
  Frames fired;
  Frames otherFired;
  auto* other = GameObject::Create("Other")->AddComponent<RoutineHost>();
  other->FiredFrames = &otherFired;
  Host().FiredFrames = &fired;
  Host().Invoke(&RoutineHost::Fire, 0.1f);
  other->Invoke(&RoutineHost::Fire, 0.1f);
  Host().CancelInvoke();
  Host().Invoke(&RoutineHost::Fire, 0.0f);
  App().RunFrames(10);
  EXPECT_EQ(fired, (Frames{1}));
  EXPECT_EQ(otherFired, (Frames{6}));
}

}  // namespace
}  // namespace Engine::Testing
