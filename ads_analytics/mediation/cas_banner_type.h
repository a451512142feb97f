#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::Mediation {

// The banner size the settings ask of the ad SDK; matched to the SDK's sizes by member
// name, never by number.
ENGINE_ENUM(CASBannerType, std::int32_t, Banner = 1, AdaptiveBanner = 2, SmartBanner = 3, Leaderboard = 4,
            MediumRectangle = 5, AdaptiveFullWidth = 6, ThinBanner = 7)

}  // namespace Kivo::Services::Mediation
