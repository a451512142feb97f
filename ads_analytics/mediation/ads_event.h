#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::Mediation {

// What an ad network adapter tells the mediation service, raised as a signal on the
// event bus.
ENGINE_ENUM(AdsEvent, std::int32_t, None = 0, BannerAdLoaded = 1, BannerAdError = 2, InterstitialAdLoaded = 3,
            InterstitialAdOpened = 4, InterstitialAdClosed = 5, InterstitialAdError = 6, RewardedAdLoaded = 7,
            RewardedAdOpened = 8, RewardedAdCompleted = 9, RewardedAdClosed = 10, RewardedAdError = 11)

}  // namespace Kivo::Services::Mediation
