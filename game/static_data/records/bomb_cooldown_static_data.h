#pragma once

#include "engine/core/fields.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::StaticData {

// Throw cooldown: decays from StartValue towards MinValue.
struct BombCooldownStaticData final : SkillStaticData {
  float MinValue = 0.1f;
  float StartValue = 1.0f;
  float DecayFactor = 0.9f;

  ENGINE_FIELDS_WITH_BASE(SkillStaticData, MinValue, StartValue, DecayFactor)
};

}  // namespace App::Scripts::Services::StaticData
