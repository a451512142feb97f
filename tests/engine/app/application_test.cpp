/*
 * Pins down the frame loop: how frame time is turned into fixed steps, how Advance turns seconds
 * into frames, which settings are accepted and where a run keeps its data. ApplicationTest::Start
 * launches an application with a given frame rate and step and adds a StepModule, which tallies
 * the fixed steps per frame. ClockReader records what a component sees of the clock inside
 * FixedUpdate and Update. Game time moves by whole frames of 1 / frame rate seconds, so the
 * expected counts can be worked out by hand. The time values are read through the static Time
 * class, which reflects the application now running.
 */
#include "engine/app/application.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

// Counts the physics steps of each frame.
class StepModule final : public IEngineModule {
 public:
  std::vector<int> StepsPerFrame;
  std::vector<float> StepSeconds;

  // Opens the tally for a new frame. FixedStep adds to the last entry, so it relies on BeginFrame
  // having run first.
  void BeginFrame() override { StepsPerFrame.push_back(0); }
  void FixedStep(float seconds) override {
    ++StepsPerFrame.back();
    StepSeconds.push_back(seconds);
  }

  int TotalSteps() const {
    int total = 0;
    for (const int steps : StepsPerFrame) total += steps;
    return total;
  }
};

// Samples the clock from inside the callbacks, since the frame time differs between a fixed step
// and the rest of the frame.
class ClockReader final : public Component {
 public:
  std::vector<float> FixedDeltas;
  std::vector<float> UpdateDeltas;
  std::vector<bool> InFixedStepDuringFixedUpdate;
  std::vector<bool> InFixedStepDuringUpdate;
  std::vector<bool> Pauses;

 protected:
  void FixedUpdate() override {
    FixedDeltas.push_back(Time::GetDeltaTime());
    InFixedStepDuringFixedUpdate.push_back(Time::InFixedTimeStep());
  }
  void Update() override {
    UpdateDeltas.push_back(Time::GetDeltaTime());
    InFixedStepDuringUpdate.push_back(Time::InFixedTimeStep());
  }
  void OnApplicationPause(bool isPause) override { Pauses.push_back(isPause); }
};

class ApplicationTest : public EngineFixture {
 protected:
  // The returned reference stays usable because the application shares ownership of the module; do
  // not use it after the application has ended.
  StepModule& Start(int framesPerSecond, float fixedStep) {
    ApplicationOptions options;
    options.TargetFrameRate = framesPerSecond;
    options.FixedDeltaTime = fixedStep;
    StartApplication(options);
    auto module = std::make_shared<StepModule>();
    App().AddModule(module);
    return *module;
  }
};

// One row of the table below: Steps is the total expected after Frames frames, not the count per
// frame.
struct AccumulatorCase {
  int FramesPerSecond;
  float FixedStep;
  float TimeScale;
  int Frames;
  int Steps;
  friend void PrintTo(const AccumulatorCase& c, std::ostream* out) {
    *out << c.Frames << " frames at " << c.FramesPerSecond << " fps, step " << c.FixedStep << ", scale " << c.TimeScale;
  }
};

class FixedStepTest : public ApplicationTest, public ::testing::WithParamInterface<AccumulatorCase> {};

TEST_P(FixedStepTest, StepsPerFrameFollowTheAccumulator) {
  const AccumulatorCase& param = GetParam();
  StepModule& steps = Start(param.FramesPerSecond, param.FixedStep);
  Time::SetTimeScale(param.TimeScale);
  // Steps run only once enough scaled time has gathered. At 60 fps with a 0.02 s step, one frame
  // gives 0.0167 s and no step, two give 0.0333 s and one step, seven give 0.1167 s and five. At
  // scale 0.5, 601 frames give about 5.008 s and 250 steps; at scale 0 no time gathers.
  App().RunFrames(param.Frames);
  EXPECT_EQ(steps.TotalSteps(), param.Steps);
  // In these rows a scaled frame is no longer than the step, so two steps in one frame would mean
  // time was counted twice.
  for (const int perFrame : steps.StepsPerFrame) EXPECT_LE(perFrame, 1);
}

// 60 frames per second with a 0.02 s step: 5 steps per 6 frames.
INSTANTIATE_TEST_SUITE_P(
    Rates, FixedStepTest,
    ::testing::Values(AccumulatorCase{60, 0.02f, 1.0f, 1, 0}, AccumulatorCase{60, 0.02f, 1.0f, 2, 1},
                      AccumulatorCase{60, 0.02f, 1.0f, 7, 5}, AccumulatorCase{60, 0.02f, 1.0f, 601, 500},
                      AccumulatorCase{50, 0.02f, 1.0f, 10, 10}, AccumulatorCase{120, 0.01f, 1.0f, 13, 10},
                      AccumulatorCase{60, 0.02f, 0.5f, 601, 250}, AccumulatorCase{60, 0.02f, 0.0f, 60, 0}));

TEST_F(ApplicationTest, ASlowFrameRunsAtMostEightStepsAndDropsTheBacklog) {
  // Two frames per second: every frame is longer than the longest the game clock follows.
  StepModule& steps = Start(2, 0.02f);
  App().RunFrames(3);
  // A frame here lasts 0.5 s, which would be 25 steps of 0.02 s; the limit cuts that to 8.
  EXPECT_EQ(steps.StepsPerFrame, (std::vector<int>{8, 8, 8}));
  EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), Time::GetMaximumDeltaTime());
  EXPECT_NEAR(Time::GetTime(), 3 * Time::GetMaximumDeltaTime(), 1e-5);
  App().SetTargetFrameRate(60);
  App().RunFrame();
  // A frame of 1/60 s is shorter than the step, so one step means that between about 0.0033 s and
  // 0.0233 s was carried over. A kept backlog would have caused more steps.
  EXPECT_EQ(steps.StepsPerFrame.back(), 1);
}

TEST_F(ApplicationTest, TheFrameTimeInsideAFixedStepIsTheStepLength) {
  StepModule& steps = Start(60, 0.02f);
  auto* reader = GameObject::Create("Reader")->AddComponent<ClockReader>();
  App().RunFrames(30);
  // 30 frames at 60 fps make 0.5 s, which is 25 steps of 0.02 s.
  ASSERT_EQ(reader->FixedDeltas.size(), 25u);
  for (const float delta : reader->FixedDeltas) EXPECT_EQ(delta, 0.02f);
  for (const float seconds : steps.StepSeconds) EXPECT_EQ(seconds, 0.02f);
  ASSERT_EQ(reader->UpdateDeltas.size(), 30u);
  // The exact comparison works because the expected value is also divided as double and only then
  // narrowed to float.
  for (const float delta : reader->UpdateDeltas) EXPECT_EQ(delta, static_cast<float>(1.0 / 60));
  EXPECT_EQ(reader->InFixedStepDuringFixedUpdate, std::vector<bool>(25, true));
  EXPECT_EQ(reader->InFixedStepDuringUpdate, std::vector<bool>(30, false));
  // After the frame the clock is back to the frame's length; the step length must not leak out of
  // the fixed steps.
  EXPECT_EQ(Time::GetDeltaTime(), static_cast<float>(1.0 / 60));
}

// Frames is what Advance should add on top of the FramesBefore already run.
struct AdvanceCase {
  int FramesPerSecond;
  int FramesBefore;
  double Seconds;
  int Frames;
  friend void PrintTo(const AdvanceCase& c, std::ostream* out) {
    *out << c.Seconds << " s at " << c.FramesPerSecond << " fps after " << c.FramesBefore << " frames";
  }
};

class AdvanceTest : public ApplicationTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AdvanceTest, RunsTheFramesThatFitTheTime) {
  const AdvanceCase& param = GetParam();
  Start(param.FramesPerSecond, 0.02f);
  App().RunFrames(param.FramesBefore);
  App().Advance(param.Seconds);
  EXPECT_EQ(Time::GetFrameCount(), param.FramesBefore + param.Frames);
  // Real time follows the frames run, not the seconds asked for: asking for 0.01 s at 60 fps runs
  // one frame and moves the clock by 1/60 s.
  EXPECT_NEAR(Time::GetRealtimeSinceStartup(),
              static_cast<double>(param.FramesBefore + param.Frames) / param.FramesPerSecond, 1e-9);
}

// The row with 0.01 s is 0.6 of a frame and still runs one, while 0 s runs none. The last row
// starts after 600 frames and asks for 100 s, where rounding errors in a summed clock could cost
// or add a frame.
INSTANTIATE_TEST_SUITE_P(Durations, AdvanceTest,
                         ::testing::Values(AdvanceCase{60, 0, 1.0, 60}, AdvanceCase{60, 0, 0.5, 30},
                                           AdvanceCase{60, 7, 1.0, 60}, AdvanceCase{60, 0, 0.01, 1},
                                           AdvanceCase{60, 0, 0.0, 0}, AdvanceCase{30, 0, 2.5, 75},
                                           AdvanceCase{60, 600, 100.0, 6000}));

TEST_F(ApplicationTest, SetPausedTellsEveryRunningComponent) {
  Start(60, 0.02f);
  auto* first = GameObject::Create("First")->AddComponent<ClockReader>();
  auto* second = GameObject::Create("Second")->AddComponent<ClockReader>();
  App().RunFrame();
  App().SetPaused(true);
  EXPECT_TRUE(App().IsPaused());
  App().SetPaused(false);
  EXPECT_FALSE(App().IsPaused());
  // Exactly one call per change is expected, in the order of the changes.
  EXPECT_EQ(first->Pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(second->Pauses, (std::vector<bool>{true, false}));
}

struct SettingCase {
  int FramesPerSecond;
  float FixedStep;
  const char* Error;  // nullptr: accepted
  friend void PrintTo(const SettingCase& c, std::ostream* out) {
    *out << c.FramesPerSecond << " fps, step " << c.FixedStep;
  }
};

class SettingRangeTest : public ApplicationTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingRangeTest, AValueOutsideItsRangeIsAnErrorAndTheDefault) {
  const SettingCase& param = GetParam();
  Start(param.FramesPerSecond, param.FixedStep);
  const auto errors = Captured().Lines(LogChannel::Error);
  if (param.Error == nullptr) {
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(App().GetTargetFrameRate(), param.FramesPerSecond);
    EXPECT_EQ(Time::GetFixedDeltaTime(), param.FixedStep);
    return;
  }
  // Stops here when the count is wrong, since the next line reads the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], param.Error);
  // A rejected row has one bad value only. With a bad rate, 60 is expected and the row's valid
  // step stays; with a good rate the step was the bad one, so 0.02 is expected and the rate stays.
  const bool rateOk = param.FramesPerSecond >= 1 && param.FramesPerSecond <= 1000;
  EXPECT_EQ(App().GetTargetFrameRate(), rateOk ? param.FramesPerSecond : 60);
  EXPECT_EQ(Time::GetFixedDeltaTime(), rateOk ? 0.02f : param.FixedStep);
}

// The first two rows show that the limits themselves are accepted. NaN has its own row because it
// compares false with both limits, so a test for 'too small or too large' would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingRangeTest,
    ::testing::Values(SettingCase{1, 0.001f, nullptr}, SettingCase{1000, 1.0f, nullptr},
                      SettingCase{0, 0.02f, "Application: TargetFrameRate 0 is outside 1 to 1000; 60 is used"},
                      SettingCase{-5, 0.02f, "Application: TargetFrameRate -5 is outside 1 to 1000; 60 is used"},
                      SettingCase{1001, 0.02f, "Application: TargetFrameRate 1001 is outside 1 to 1000; 60 is used"},
                      SettingCase{60, 0.0f, "Application: FixedDeltaTime 0 is outside 0.001 to 1; 0.02 is used"},
                      SettingCase{60, -0.02f, "Application: FixedDeltaTime -0.02 is outside 0.001 to 1; 0.02 is used"},
                      SettingCase{60, 2.0f, "Application: FixedDeltaTime 2 is outside 0.001 to 1; 0.02 is used"},
                      SettingCase{60, std::numeric_limits<float>::quiet_NaN(),
                                  "Application: FixedDeltaTime nan is outside 0.001 to 1; 0.02 is used"},
                      SettingCase{60, std::numeric_limits<float>::infinity(),
                                  "Application: FixedDeltaTime inf is outside 0.001 to 1; 0.02 is used"}));

TEST_F(ApplicationTest, AFrameRateSetOutsideItsRangeIsAnErrorAndTheDefault) {
  Start(30, 0.02f);
  App().SetTargetFrameRate(0);
  // The fallback is the default of 60, not the rate of 30 that was set before.
  EXPECT_EQ(App().GetTargetFrameRate(), 60);
  EXPECT_TRUE(Captured().Contains("TargetFrameRate 0 is outside 1 to 1000"));
  App().RunFrame();
  EXPECT_NEAR(Time::GetRealtimeSinceStartup(), 1.0 / 60, 1e-9);
}

TEST_F(ApplicationTest, TheDataPathIsTheNamedFolderAndHoldsTheStore) {
  ApplicationOptions options;
  options.DataDirectory = DataDirectory();
  StartApplication(options);
  EXPECT_EQ(App().DataPath(), DataDirectory());
  EXPECT_EQ(PlayerPrefs::GetFilePath(), DataDirectory() / PlayerPrefs::kFileName);
}

TEST_F(ApplicationTest, ARunThatNamesNoDataFolderGetsAPrivateOneRemovedAtTheEnd) {
  std::filesystem::path dataPath;
  {
    // Built directly in a block of its own, so that its destructor runs before the checks after
    // the block.
    Application application;
    dataPath = application.DataPath();
    ASSERT_FALSE(dataPath.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dataPath));
    // The mask leaves only the permission bits; the owner has full access, while group and others
    // have none.
    EXPECT_EQ(std::filesystem::status(dataPath).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_EQ(PlayerPrefs::GetFilePath(), dataPath / PlayerPrefs::kFileName);
    // Saving a value puts a file in the folder, so the removal is tested on a folder that is not
    // empty.
    PlayerPrefs::SetInt("Runs", 1);
    PlayerPrefs::Save();
  }
  EXPECT_FALSE(std::filesystem::exists(dataPath));
  // The preferences' path is tied to the application's life and is empty once that has ended.
  EXPECT_TRUE(PlayerPrefs::GetFilePath().empty());
}

}  // namespace
}  // namespace Engine::Testing
