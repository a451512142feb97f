#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "game/data/enemy_id.h"
#include "game/data/player_id.h"

namespace App::Scripts::Services::StaticData {

// Loaded from "Services/SpawnerSettings": which player and enemy records to spawn.
struct SpawnerSettings final : Engine::DataAsset {
  bool Debug = false;
  Data::PlayerId PlayerId = Data::PlayerId::None;
  Data::EnemyId EnemyId = Data::EnemyId::None;

  ENGINE_FIELDS(Debug, PlayerId, EnemyId)
};

}  // namespace App::Scripts::Services::StaticData
