#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::Mediation {

// The ad format an impression names; only Banner, Interstitial and Rewarded are counted.
ENGINE_ENUM(MediationAdType, std::int32_t, None = 0, Banner = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, Mrec = 5,
            Native = 6, Other = 7)

}  // namespace Kivo::Services::Mediation
