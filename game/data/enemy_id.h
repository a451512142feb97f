#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// The key of the enemy catalogue.
ENGINE_ENUM(EnemyId, std::int32_t, None = 0, ZorbelZorbla = 1)

}  // namespace App::Scripts::Data
