#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::Mediation {

// Where the settings put the banner; matched to the ad SDK's positions by member name,
// never by number (the SDK counts from 0, these from 1).
ENGINE_ENUM(CASBannerPosition, std::int32_t, TopCenter = 1, TopLeft = 2, TopRight = 3, BottomCenter = 4, BottomLeft = 5,
            BottomRight = 6, MiddleCenter = 7, MiddleLeft = 8, MiddleRight = 9, Undefined = 10)

}  // namespace Kivo::Services::Mediation
