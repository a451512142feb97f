#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/scene/prefab_json.h"
#include "game/data/enemy_id.h"

namespace App::Scripts::Services::StaticData {

// One record of the enemy catalogue, "Services/EnemyStaticData".
struct EnemyStaticData final : Engine::DataAsset {
  Data::EnemyId EnemyId = Data::EnemyId::None;
  // Its root carries the EnemyController.
  Engine::Prefab<> EnemyTemplate;
  // Walking speed in world units per second.
  float Speed = 7.0f;

  ENGINE_FIELDS(EnemyId, EnemyTemplate, Speed)
};

}  // namespace App::Scripts::Services::StaticData
