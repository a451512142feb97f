#pragma once

#include "engine/core/fields.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::StaticData {

// Interval between two arriving characters: decays from StartValue towards MinValue.
struct ZorbelCooldownStaticData final : SkillStaticData {
  float MinValue = 0.05f;
  float StartValue = 1.5f;
  float DecayFactor = 0.8f;

  ENGINE_FIELDS_WITH_BASE(SkillStaticData, MinValue, StartValue, DecayFactor)
};

}  // namespace App::Scripts::Services::StaticData
