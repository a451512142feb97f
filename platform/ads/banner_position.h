#pragma once

// Where on the screen a banner view sits. Undefined leaves it where the SDK puts new
// views (top centre).

#include "engine/core/enum.h"

namespace Platform::Ads {

ENGINE_ENUM(BannerPosition, int, TopCenter = 0, TopLeft = 1, TopRight = 2, BottomCenter = 3, BottomLeft = 4,
            BottomRight = 5, MiddleCenter = 6, MiddleLeft = 7, MiddleRight = 8, Undefined = 9)

}  // namespace Platform::Ads
