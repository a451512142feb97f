/*
 * Turns the radius skill's level and record into a size through the shared growth curve.
 */
#pragma once

#include "game/services/skills/skill_base.h"
#include "game/services/skills/skill_curves.h"
#include "game/static_data/records/bomb_radius_static_data.h"

namespace App::Scripts::Services::Skills {

// The blast radius: grows from StartValue towards MaxValue.
class BombRadiusSkill final : public TypedSkill<StaticData::BombRadiusStaticData> {
 public:
  using TypedSkill::TypedSkill;
  // With StartValue 1, MaxValue 3 and GrowthFactor 0.5, level 2 gives 0.75 * 2 + 1 = 2.5.
  double GetSkillValue() const override {
    return SkillCurves::Growth(_staticData->StartValue, _staticData->MaxValue, _staticData->GrowthFactor, Level());
  }
};

}  // namespace App::Scripts::Services::Skills
