#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "game/data/skill_id.h"

namespace App::Scripts::Progress {

// The saved level of one skill.
struct SkillData {
  // The highest level a purchase can reach: 1.3 to the power of this level is beyond the
  // largest double, so every price from here on is infinite and no purchase goes through.
  static constexpr std::int32_t MaxLevel = 2706;

  Data::SkillId SkillId = Data::SkillId::None;
  std::int32_t Level = 0;

  friend bool operator==(const SkillData&, const SkillData&) = default;

  ENGINE_FIELDS(SkillId, Level)
};

}  // namespace App::Scripts::Progress
