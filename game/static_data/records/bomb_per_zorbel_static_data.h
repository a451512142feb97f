#pragma once

#include "engine/core/fields.h"
#include "game/static_data/records/skill_static_data.h"

namespace App::Scripts::Services::StaticData {

// Bombs per kill: BombPerZorbel x level.
struct BombPerZorbelStaticData final : SkillStaticData {
  double BombPerZorbel = 0.0;

  ENGINE_FIELDS_WITH_BASE(SkillStaticData, BombPerZorbel)
};

}  // namespace App::Scripts::Services::StaticData
