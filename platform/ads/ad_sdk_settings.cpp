/*
 * Builds the settings from the stored resource, or from the defaults when none loads, and puts the
 * durations and the failure rate through CheckedSetting with a range and a fallback. The order
 * matters in one place: RetrySeconds must be settled before it serves as a bound for
 * MaxRetrySeconds.
 */
#include "platform/ads/ad_sdk_settings.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "platform/checked_setting.h"

namespace Platform::Ads {

namespace {

constexpr float kLongest = 3600.0f;

void CheckSeconds(std::string_view field, float& value, float fallback, float least = 0.0f) {
  value = CheckedSetting(AdSdkSettings::kPath, field, value, least, kLongest, fallback);
}

}  // namespace

AdSdkSettings AdSdkSettings::Load() {
  const auto loaded = Engine::Resources::Load<AdSdkSettings>(kPath);
  // A copy, so the checks below do not alter the loaded resource.
  AdSdkSettings settings = loaded ? *loaded : AdSdkSettings{};
  const AdSdkSettings defaults;
  CheckSeconds("BannerLoadSeconds", settings.BannerLoadSeconds, defaults.BannerLoadSeconds);
  CheckSeconds("InterstitialLoadSeconds", settings.InterstitialLoadSeconds, defaults.InterstitialLoadSeconds);
  CheckSeconds("RewardedLoadSeconds", settings.RewardedLoadSeconds, defaults.RewardedLoadSeconds);
  settings.FailRate = CheckedSetting(kPath, "FailRate", settings.FailRate, 0.0f, 1.0f, defaults.FailRate);
  // A retry without any wait would load again in every frame.
  CheckSeconds("RetrySeconds", settings.RetrySeconds, defaults.RetrySeconds, 0.01f);
  // The fallback is raised along with the lower bound so that it cannot fall below it: with a
  // default of 60 and a RetrySeconds of 120, it is 120.
  CheckSeconds("MaxRetrySeconds", settings.MaxRetrySeconds, std::max(defaults.MaxRetrySeconds, settings.RetrySeconds),
               settings.RetrySeconds);
  CheckSeconds("InterstitialCountdownSeconds", settings.InterstitialCountdownSeconds,
               defaults.InterstitialCountdownSeconds);
  CheckSeconds("RewardedCountdownSeconds", settings.RewardedCountdownSeconds, defaults.RewardedCountdownSeconds);
  CheckSeconds("BannerRefreshSeconds", settings.BannerRefreshSeconds, defaults.BannerRefreshSeconds, 1.0f);
  return settings;
}

}  // namespace Platform::Ads
