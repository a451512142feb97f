#pragma once

// The banner sizes the SDK offers. Adaptive sizes follow the screen's width; smart
// banners span it.

#include "engine/core/enum.h"

namespace Platform::Ads {

ENGINE_ENUM(BannerSize, int, Banner = 0, AdaptiveBanner = 1, SmartBanner = 2, Leaderboard = 3, MediumRectangle = 4,
            AdaptiveFullWidth = 5, ThinBanner = 6)

}  // namespace Platform::Ads
