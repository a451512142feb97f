// The catalogue records that a data file may name with "$type". The skill records are
// registered by their rows of the skill table (game/services/skills/skill_table.cpp).

#include "engine/resources/data_asset_types.h"
#include "game/static_data/records/enemy_static_data.h"
#include "game/static_data/records/player_static_data.h"
#include "game/static_data/records/window_static_data.h"

namespace App::Scripts::Services::StaticData {

ENGINE_DATA_ASSET(WindowStaticData)
ENGINE_DATA_ASSET(PlayerStaticData)
ENGINE_DATA_ASSET(EnemyStaticData)

}  // namespace App::Scripts::Services::StaticData
