#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::DateTime {

// The units of a duration.
ENGINE_ENUM(FormatTime, std::int32_t, Seconds = 0, Minutes = 1, Hours = 2, Days = 3)

}  // namespace Kivo::Services::DateTime
