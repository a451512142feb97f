#pragma once

// The kinds of ad the mediation SDK serves.

#include "engine/core/enum.h"

namespace Platform::Ads {

ENGINE_ENUM(AdFormat, int, Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3, Native = 4, None = 5)

}  // namespace Platform::Ads
