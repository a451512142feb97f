/*
 * Checks when the simulated app services SDK finishes its dependency check, which status it
 * reports, and how long it stays installed. A test writes the settings resource, starts the
 * application, installs the SDK and then counts frames until the awaited status arrives in the
 * fixture. Installation lasts for one run of the application; after that the default SDK answers
 * again.
 */
#include "platform/app_services/simulated_app_services_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/task.h"
#include "tests/common/engine_fixture.h"

namespace Platform::AppServices::Testing {
namespace {

using ::testing::ElementsAre;

class SimulatedAppServicesSdkTest : public Engine::Testing::EngineFixture {
 protected:
  ~SimulatedAppServicesSdkTest() override { AppServicesSdk::SetCurrent(nullptr); }

  // Starts the check of the installed SDK the way a service's initialisation does.
  Engine::Task<> Check() { _status = co_await AppServicesSdk::Current().CheckAndFixDependenciesAsync(); }

  // Empty while the check is still waiting, which lets a test tell "not finished" from any real
  // status.
  std::optional<DependencyStatus> _status;
};

TEST_F(SimulatedAppServicesSdkTest, TheDependencyCheckCompletesAFewFramesLaterWithItsStatus) {
  // Empty settings stand for the defaults, Available after 3 frames. The other cases set both
  // values, including the shortest permitted wait of one frame.
  const struct {
    const char* Settings;
    DependencyStatus Status;
    int Frames;
  } cases[] = {
      {"{}", DependencyStatus::Available, 3},
      {R"({"Status": "UnavilableMissing", "CheckFrames": 5})", DependencyStatus::UnavilableMissing, 5},
      {R"({"Status": "UnavailableUpdaterequired", "CheckFrames": 1})", DependencyStatus::UnavailableUpdaterequired, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Settings);
    WriteResource("Platform/AppServicesSdkSettings.json", test.Settings);
    StartApplication();
    SimulatedAppServicesSdk::Install(App());
    // The previous case left its status here, and it would make the next check look finished at
    // once.
    _status.reset();
    auto check = Check();
    EXPECT_FALSE(_status.has_value()) << "the check never completes inside the call";
    // Stops one frame short to catch a check that finishes early. With 5 frames, four pass without
    // a status and the fifth brings it; with 1, no frame runs here.
    App().RunFrames(test.Frames - 1);
    EXPECT_FALSE(_status.has_value());
    App().RunFrame();
    EXPECT_EQ(_status, test.Status);
    EXPECT_EQ(AppServicesSdk::Current().DefaultInstance()->Name, "[DEFAULT]");
    StopApplication();
  }
}

TEST_F(SimulatedAppServicesSdkTest, UntilOneIsInstalledAndAfterTheRunTheDefaultSdkServes) {
  WriteResource("Platform/AppServicesSdkSettings.json", R"({"Status": "UnavailableOther", "ProjectId": "kivo-test"})");
  StartApplication();
  const auto installed = SimulatedAppServicesSdk::Install(App());
  EXPECT_EQ(&AppServicesSdk::Current(), installed.get());
  EXPECT_EQ(installed->DefaultInstance()->ProjectId, "kivo-test");
  StopApplication();
  // The test still holds the installed SDK, so its address cannot have been reused and the
  // comparison means a different object.
  EXPECT_NE(&AppServicesSdk::Current(), installed.get());

  StartApplication();
  // Nothing is installed in this second run. The settings above ask for UnavailableOther, so
  // Available shows that the default SDK answered without them.
  auto check = Check();
  App().RunFrames(3);
  EXPECT_EQ(_status, DependencyStatus::Available);
}

TEST_F(SimulatedAppServicesSdkTest, ACheckFramesSettingOutOfRangeIsAnErrorLineAndTheDefault) {
  // Zero is just below the range of 1 to 600. The value is replaced by the default, not raised to
  // the nearest limit.
  WriteResource("Platform/AppServicesSdkSettings.json", R"({"CheckFrames": 0})");
  StartApplication();
  SimulatedAppServicesSdk::Install(App());
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("'Platform/AppServicesSdkSettings': CheckFrames 0 is outside 1 to 600; 3 is used"));
}

}  // namespace
}  // namespace Platform::AppServices::Testing
