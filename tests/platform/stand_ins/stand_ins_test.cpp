/*
 * Runs the simulated ads, analytics and app services together, as InstallStandIns sets them up for
 * one application run. It follows them from installation through use to the end of the run, when
 * the services must stop being the simulated ones and the trails must stop growing.
 */
#include "platform/stand_ins/stand_ins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backends/backends.h"
#include "platform/ads/ad_sdk.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/analytics/app_metrica.h"
#include "platform/analytics/firebase_analytics.h"
#include "platform/analytics/simulated_app_metrica.h"
#include "platform/analytics/simulated_firebase_analytics.h"
#include "platform/app_services/app_services_sdk.h"
#include "platform/app_services/simulated_app_services_sdk.h"
#include "tests/common/engine_fixture.h"
#include "tests/platform/analytics/trail_reader.h"

namespace Platform::Testing {
namespace {

class StandInsTest : public Engine::Testing::EngineFixture {};

TEST_F(StandInsTest, ARunHasEveryStandInAndItsTrailsInItsDataFolderUntilItEnds) {
  // A fail rate of 0 takes chance out of the ad loading; otherwise the interstitial might not be
  // ready when the test asks for it.
  WriteResource("Platform/AdSdkSettings.json", R"({"FailRate": 0})");
  StartApplication();
  Engine::Backends::InstallHeadless(App());
  InstallStandIns(App(), {.AutoCloseAds = true});
  // The pointer form of dynamic_cast gives null for another type instead of throwing, so a wrong
  // SDK is an ordinary test failure.
  EXPECT_NE(dynamic_cast<Ads::SimulatedAdSdk*>(&Ads::AdSdk::Current()), nullptr);
  EXPECT_NE(dynamic_cast<AppServices::SimulatedAppServicesSdk*>(&AppServices::AppServicesSdk::Current()), nullptr);

  // Has to come before the event, since AppMetrica refuses reports until it is activated. Firebase
  // needs no such step.
  Analytics::AppMetrica::Current().Activate({.ApiKey = "00000000-0000-4000-8000-000000000000"});
  Analytics::AppMetrica::Current().ReportEvent("PlayTimeData", Engine::Json{{"PlayTimeSec", 60}});
  Analytics::FirebaseAnalytics::Current().LogEvent("PlayTimeData");
  // Taken while the application runs and used again after it has stopped.
  const auto folder = DataDirectory() / "analytics";
  EXPECT_EQ(Analytics::Testing::Calls(Analytics::Testing::ReadTrail(folder / "app_metrica.jsonl")),
            (std::vector<std::string>{"activate ", "reportEvent PlayTimeData"}));
  EXPECT_EQ(Analytics::Testing::Calls(Analytics::Testing::ReadTrail(folder / "firebase_analytics.jsonl")),
            std::vector<std::string>{"logEvent PlayTimeData"});

  // Ads close by themselves.
  auto manager = Ads::AdSdk::Current().BuildManager();
  bool closed = false;
  manager->Interstitial().OnClosed.Subscribe(Engine::Action<>([&] { closed = true; }));
  App().Advance(3);
  // Three seconds must be enough for the ad to load. The test ends here if they are not, as
  // showing an ad that is not ready would say nothing about closing.
  ASSERT_TRUE(manager->IsReadyAd(Ads::AdFormat::Interstitial));
  manager->ShowAd(Ads::AdFormat::Interstitial);
  App().Advance(6);
  EXPECT_TRUE(closed);

  StopApplication();
  EXPECT_EQ(dynamic_cast<Ads::SimulatedAdSdk*>(&Ads::AdSdk::Current()), nullptr);
  // Still a valid call after the run, but it must not add to the one line already in the file.
  Analytics::FirebaseAnalytics::Current().LogEvent("AfterTheRun");
  EXPECT_EQ(Analytics::Testing::ReadTrail(folder / "firebase_analytics.jsonl").size(), 1u)
      << "the trail ended with the run";
}

}  // namespace
}  // namespace Platform::Testing
