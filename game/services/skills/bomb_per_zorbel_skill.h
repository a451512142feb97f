#pragma once

#include "game/services/skills/skill_base.h"
#include "game/static_data/records/bomb_per_zorbel_static_data.h"

namespace App::Scripts::Services::Skills {

// Bombs earned per kill: the record's BombPerZorbel for every level.
class BombPerZorbelSkill final : public TypedSkill<StaticData::BombPerZorbelStaticData> {
 public:
  using TypedSkill::TypedSkill;
  double GetSkillValue() const override { return _staticData->BombPerZorbel * Level(); }
};

}  // namespace App::Scripts::Services::Skills
