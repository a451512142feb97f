#pragma once

// How the simulated ad SDK behaves: resources/Platform/AdSdkSettings.json, with these
// defaults where a field (or the file) is absent. Seconds are real time: ads load and
// count down while the game stands paused under them.

#include <string_view>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"

namespace Platform::Ads {

struct AdSdkSettings final : Engine::DataAsset {
  static constexpr std::string_view kPath = "Platform/AdSdkSettings";

  // From a request to the loaded (or failed) ad.
  float BannerLoadSeconds = 1.0f;
  float InterstitialLoadSeconds = 2.0f;
  float RewardedLoadSeconds = 3.0f;
  // The share of loads that fail, 0 to 1; the draws follow the engine's random seed.
  // None fail unless asked for: each failure is an error line of the mediation service,
  // which in a normal run would look like a fault.
  float FailRate = 0.0f;
  // The wait before the next try after a failed load; it doubles with every further
  // failure in a row, up to MaxRetrySeconds.
  float RetrySeconds = 2.0f;
  float MaxRetrySeconds = 60.0f;
  // A shown interstitial offers its close button after this; a rewarded ad grants its
  // reward when watched this long.
  float InterstitialCountdownSeconds = 5.0f;
  float RewardedCountdownSeconds = 10.0f;
  // A banner on screen loads a fresh ad this often.
  float BannerRefreshSeconds = 30.0f;
  // Full-screen ads close by themselves when their countdown ends (no one to tap).
  bool AutoClose = false;

  ENGINE_FIELDS(BannerLoadSeconds, InterstitialLoadSeconds, RewardedLoadSeconds, FailRate, RetrySeconds,
                MaxRetrySeconds, InterstitialCountdownSeconds, RewardedCountdownSeconds, BannerRefreshSeconds,
                AutoClose)

  // The asset at kPath, its values checked (an error line and the default for each
  // value out of range); the defaults when there is none.
  static AdSdkSettings Load();
};

}  // namespace Platform::Ads
