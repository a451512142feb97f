#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// What a skill changes; it chooses the skill's class and its record's class through its
// row of the skill table (game/services/skills/skill_table.cpp).
ENGINE_ENUM(SkillType, std::int32_t, None = 0, BombPerSec = 1, BombPerZorbel = 2, BombRadius = 3, BombCooldown = 4,
            ZorbelCooldown = 5, ResetGame = 6)

}  // namespace App::Scripts::Data
