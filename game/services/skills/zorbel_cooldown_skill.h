#pragma once

#include "game/services/skills/skill_base.h"
#include "game/services/skills/skill_curves.h"
#include "game/static_data/records/zorbel_cooldown_static_data.h"

namespace App::Scripts::Services::Skills {

// Seconds between two enemy spawns: decays from StartValue towards MinValue.
class ZorbelCooldownSkill final : public TypedSkill<StaticData::ZorbelCooldownStaticData> {
 public:
  using TypedSkill::TypedSkill;
  double GetSkillValue() const override {
    return SkillCurves::Decay(_staticData->MinValue, _staticData->StartValue, _staticData->DecayFactor, Level());
  }
};

}  // namespace App::Scripts::Services::Skills
