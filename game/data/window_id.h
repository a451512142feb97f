#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// The game's windows; the key of the window catalogue.
ENGINE_ENUM(WindowId, std::int32_t, None = 0, InDeveloping = 1, Info = 2, Error = 3, Confirmation = 4, RateUs = 10,
            RateUsStars = 11, RateUsFeedback = 12, Menu = 100, GameHUD = 101, Settings = 102)

}  // namespace App::Scripts::Data
