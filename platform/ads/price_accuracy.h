#pragma once

// How exact the revenue of an impression is: the winning bid, the floor price of the
// waterfall line that filled it, or an estimate where the network does not tell.

#include "engine/core/enum.h"

namespace Platform::Ads {

ENGINE_ENUM(PriceAccuracy, int, Floor = 0, Bid = 1, Undisclosed = 2)

}  // namespace Platform::Ads
