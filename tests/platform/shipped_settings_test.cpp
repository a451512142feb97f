/*
 * Loads the project's own platform settings, not texts written by a test, so a mistake in a
 * shipped file shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "platform/ads/ad_sdk_settings.h"
#include "platform/analytics/analytics_trail_settings.h"
#include "platform/app_services/app_services_sdk_settings.h"
#include "tests/common/engine_fixture.h"

namespace Platform::Testing {
namespace {

class ShippedPlatformSettingsTest : public Engine::Testing::EngineFixture {};

TEST_F(ShippedPlatformSettingsTest, TheStandInsShippedSettingsAreThereAndReadWithoutErrors) {
  // Copied before the application starts, so the resources are in place for the loads below.
  CopyProjectResources("Platform");
  StartApplication();
  // These checks prove that each resource exists. The typed Load() calls further down then read
  // the values, and a rejected one would show as an error line.
  EXPECT_NE(Engine::Resources::Load<Ads::AdSdkSettings>(Ads::AdSdkSettings::kPath), nullptr);
  EXPECT_NE(Engine::Resources::Load<Analytics::AnalyticsTrailSettings>(Analytics::AnalyticsTrailSettings::kPath),
            nullptr);
  EXPECT_NE(Engine::Resources::Load<AppServices::AppServicesSdkSettings>(AppServices::AppServicesSdkSettings::kPath),
            nullptr);
  Ads::AdSdkSettings::Load();
  Analytics::AnalyticsTrailSettings::Load();
  AppServices::AppServicesSdkSettings::Load();
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Platform::Testing
