#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// A new player's first steps; the member name is the analytics value and the first-time key.
ENGINE_ENUM(NewPlayerStep, std::int32_t, Step_1 = 0, Step_2 = 1)

}  // namespace App::Scripts::Data
