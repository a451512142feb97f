#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "game/data/skill_id.h"

namespace App::Scripts::Progress {

// The saved level of one skill.
struct SkillData {
  Data::SkillId SkillId = Data::SkillId::None;
  std::int32_t Level = 0;

  friend bool operator==(const SkillData&, const SkillData&) = default;

  ENGINE_FIELDS(SkillId, Level)
};

}  // namespace App::Scripts::Progress
