#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// The player's throw cycle.
ENGINE_ENUM(PlayerState, std::int32_t, Init = 0, Ready = 1, Attack = 2, Reloading = 3)

}  // namespace App::Scripts::Data
