/*
 * Checks how the Firebase app service holds up or releases project start-up, depending on how the
 * SDK's dependency check ends. Start installs an SDK, registers the service and puts a journalling
 * service behind it, whose entries show how far start-up got. A check that finds everything and
 * one that reports a missing dependency both let start-up go on; an exception from the SDK stops
 * it.
 */
#include "ads_analytics/firebase_app/firebase_app_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/task.h"
#include "platform/app_services/app_services_sdk.h"
#include "platform/app_services/simulated_app_services_sdk.h"
#include "tests/common/journal_services.h"
#include "tests/common/project_scope_fixture.h"

namespace Kivo::Testing {
namespace {

using Platform::AppServices::AppServicesSdk;
using Platform::AppServices::AppServicesSdkSettings;
using Platform::AppServices::DependencyStatus;
using Platform::AppServices::SimulatedAppServicesSdk;
using Services::FirebaseApp::FirebaseAppService;
using Services::FirebaseApp::IFirebaseAppService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An SDK whose check breaks down instead of answering.
class BrokenAppServicesSdk final : public AppServicesSdk {
 public:
  Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
    throw std::runtime_error("the platform's services crashed");
    // Never reached, but it makes the function a coroutine. The exception then goes to the task's
    // promise; without this line it would leave the call itself.
    co_return DependencyStatus::Available;
  }
  std::shared_ptr<const Platform::AppServices::FirebaseApp> DefaultInstance() override { return nullptr; }
};

class FirebaseAppServiceTest : public ProjectScopeFixture {
 protected:
  ~FirebaseAppServiceTest() override {
    // The project ends while its SDK is still installed. The current SDK is static and outlives
    // the fixture, so it is then cleared to keep it out of the next test.
    EndProject();
    AppServicesSdk::SetCurrent(nullptr);
  }

  std::shared_ptr<FirebaseAppService> Start(std::shared_ptr<AppServicesSdk> sdk) {
    WriteResource("Kivo/FirebaseAppSettings.json", R"({"Debug": true})");
    StartApplication();
    // Has to come before SetUpProject, which starts the service that uses the current SDK.
    AppServicesSdk::SetCurrent(std::move(sdk));
    auto firebase = Register<IFirebaseAppService>(std::make_shared<FirebaseAppService>());
    next = Register<IFirstService>(std::make_shared<JournalService<IFirstService>>("Next", journal));
    SetUpProject();
    return firebase;
  }

  static std::shared_ptr<SimulatedAppServicesSdk> Sdk(DependencyStatus status) {
    AppServicesSdkSettings settings;
    settings.Status = status;
    // The frame counts in the tests rest on this number: after two frames the check is still
    // running, after four it is over.
    settings.CheckFrames = 3;
    settings.ProjectId = "bombs-test";
    return std::make_shared<SimulatedAppServicesSdk>(settings);
  }

  Journal journal;
  std::shared_ptr<JournalService<IFirstService>> next;
};

TEST_F(FirebaseAppServiceTest, TheLaterServicesWaitUntilTheCheckHasFoundEverything) {
  auto firebase = Start(Sdk(DependencyStatus::Available));
  for (int frame = 1; frame <= 2; ++frame) {
    App().RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("Next.Inject")) << "frame " << frame;
    EXPECT_FALSE(firebase->IsReady());
  }
  // These bring the total to four frames: the third completes the check, and one more leaves room
  // for the later service to start.
  App().RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("Next.Inject", "Next.InitAsync", "Next.Initialised"));
  EXPECT_TRUE(firebase->IsReady());
  ASSERT_NE(firebase->Instance(), nullptr);
  EXPECT_EQ(firebase->Instance()->ProjectId, "bombs-test");
  EXPECT_EQ(firebase->Instance()->Name, "[DEFAULT]");
  EXPECT_THAT(Captured().Lines(), ElementsAre("FirebaseApp successfully initialized"));
}

TEST_F(FirebaseAppServiceTest, AMissingDependencyIsOneErrorAndTheStartGoesOnWithoutTheApplication) {
  auto firebase = Start(Sdk(DependencyStatus::UnavilableMissing));
  App().RunFrames(4);
  // Ready does not promise an application: after a missing dependency Instance is null, so a
  // caller has to check it.
  EXPECT_TRUE(firebase->IsReady());
  EXPECT_EQ(firebase->Instance(), nullptr);
  // The message ends with the enumerator's name exactly as it is spelled in the code, so renaming
  // the enumerator changes this text.
  EXPECT_THAT(Captured().Lines(), ElementsAre("Could not resolve all Firebase dependencies: UnavilableMissing"));
  EXPECT_THAT(journal, ElementsAre("Next.Inject", "Next.InitAsync", "Next.Initialised"));
}

TEST_F(FirebaseAppServiceTest, AnErrorOfTheSdkStopsTheProjectsSetUp) {
  auto firebase = Start(std::make_shared<BrokenAppServicesSdk>());
  App().RunFrames(4);
  // Unlike a reported missing dependency, the exception leaves the service not ready, and the
  // later service never gets past Inject.
  EXPECT_FALSE(firebase->IsReady());
  EXPECT_EQ(firebase->Instance(), nullptr);
  EXPECT_THAT(journal, ElementsAre("Next.Inject"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre(HasSubstr("the platform's services crashed")));
}

}  // namespace
}  // namespace Kivo::Testing
