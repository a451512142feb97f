#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Kivo::Services::DateTime {

// The two styles of unit suffixes: "1d 02h" and "1 days 02 hours", as the tables say.
ENGINE_ENUM(FormatLocalization, std::int32_t, Short = 0, Average = 1)

}  // namespace Kivo::Services::DateTime
