#pragma once

#include "game/services/skills/skill_base.h"
#include "game/static_data/records/bomb_per_sec_static_data.h"

namespace App::Scripts::Services::Skills {

// Bombs earned per second: the record's BombPerSec for every level.
class BombPerSecSkill final : public TypedSkill<StaticData::BombPerSecStaticData> {
 public:
  using TypedSkill::TypedSkill;
  double GetSkillValue() const override { return _staticData->BombPerSec * Level(); }
};

}  // namespace App::Scripts::Services::Skills
