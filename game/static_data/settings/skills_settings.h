#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "engine/resources/asset.h"

namespace App::Scripts::Services::StaticData {

// Loaded from "Services/SkillsSettings".
struct SkillsSettings final : Engine::DataAsset {
  bool Debug = false;
  // The bases that the skills' levels add to.
  std::int32_t BombPerSec = 1;
  std::int32_t BombPerZorbel = 1;

  ENGINE_FIELDS(Debug, BombPerSec, BombPerZorbel)
};

}  // namespace App::Scripts::Services::StaticData
