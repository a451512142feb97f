#pragma once

#include "engine/core/fields.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::StaticData {

// Bombs per second: BombPerSec x level.
struct BombPerSecStaticData final : SkillStaticData {
  double BombPerSec = 0.0;

  ENGINE_FIELDS_WITH_BASE(SkillStaticData, BombPerSec)
};

}  // namespace App::Scripts::Services::StaticData
