#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// The key of the player catalogue.
ENGINE_ENUM(PlayerId, std::int32_t, None = 0, Varnokel = 1)

}  // namespace App::Scripts::Data
