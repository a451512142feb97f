#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace App::Scripts::Data {

// The key of the skill catalogue, saved with the progress as its number. The name is the
// translation key of the skill's title; the name followed by "Description" that of its
// description.
ENGINE_ENUM(SkillId, std::int32_t, None = 0, Skill1 = 1, Skill2 = 2, Skill3 = 3, Skill4 = 4, Skill5 = 5, Skill6 = 6,
            Skill7 = 7, Skill8 = 8, Skill9 = 9, Skill10 = 10, Skill11 = 11, Skill12 = 12, Skill13 = 13, Skill14 = 14,
            Skill15 = 15, Skill16 = 16, Skill17 = 17, Skill18 = 18, Skill19 = 19, Skill20 = 20)

}  // namespace App::Scripts::Data
