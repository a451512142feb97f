/*
 * Turns the cooldown skill's level and record into a time through the shared decay curve.
 */
#pragma once

#include "game/services/skills/skill_base.h"
#include "game/services/skills/skill_curves.h"
#include "game/static_data/records/bomb_cooldown_static_data.h"

namespace App::Scripts::Services::Skills {

// Seconds between two throws: decays from StartValue towards MinValue.
class BombCooldownSkill final : public TypedSkill<StaticData::BombCooldownStaticData> {
 public:
  using TypedSkill::TypedSkill;
  // With StartValue 3, MinValue 1 and DecayFactor 0.5, level 2 gives 0.25 * 2 + 1 = 1.5.
  double GetSkillValue() const override {
    return SkillCurves::Decay(_staticData->MinValue, _staticData->StartValue, _staticData->DecayFactor, Level());
  }
};

}  // namespace App::Scripts::Services::Skills
