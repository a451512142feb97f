#pragma once

#include "engine/core/fields.h"
#include "engine/resources/asset.h"
#include "engine/scene/prefab_json.h"
#include "game/data/player_id.h"

namespace App::Scripts::Services::StaticData {

// One record of the player catalogue, "Services/PlayerStaticData".
struct PlayerStaticData final : Engine::DataAsset {
  Data::PlayerId PlayerId = Data::PlayerId::None;
  // Its root carries the PlayerController.
  Engine::Prefab<> PlayerTemplate;

  ENGINE_FIELDS(PlayerId, PlayerTemplate)
};

}  // namespace App::Scripts::Services::StaticData
