#pragma once

#include "engine/core/fields.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::StaticData {

// Blast radius: grows from StartValue towards MaxValue.
struct BombRadiusStaticData final : SkillStaticData {
  float StartValue = 0.1f;
  float MaxValue = 0.75f;
  float GrowthFactor = 0.9f;

  ENGINE_FIELDS_WITH_BASE(SkillStaticData, StartValue, MaxValue, GrowthFactor)
};

}  // namespace App::Scripts::Services::StaticData
