// The catalogue records that a data file may name with "$type".

#include "engine/resources/data_asset_types.h"
#include "game/static_data/records/bomb_cooldown_static_data.h"
#include "game/static_data/records/bomb_per_sec_static_data.h"
#include "game/static_data/records/bomb_per_zorbel_static_data.h"
#include "game/static_data/records/bomb_radius_static_data.h"
#include "game/static_data/records/enemy_static_data.h"
#include "game/static_data/records/player_static_data.h"
#include "game/static_data/records/reset_game_static_data.h"
#include "game/static_data/records/window_static_data.h"
#include "game/static_data/records/zorbel_cooldown_static_data.h"

namespace App::Scripts::Services::StaticData {

ENGINE_DATA_ASSET(BombPerSecStaticData)
ENGINE_DATA_ASSET(BombPerZorbelStaticData)
ENGINE_DATA_ASSET(BombRadiusStaticData)
ENGINE_DATA_ASSET(BombCooldownStaticData)
ENGINE_DATA_ASSET(ZorbelCooldownStaticData)
ENGINE_DATA_ASSET(ResetGameStaticData)
ENGINE_DATA_ASSET(WindowStaticData)
ENGINE_DATA_ASSET(PlayerStaticData)
ENGINE_DATA_ASSET(EnemyStaticData)

}  // namespace App::Scripts::Services::StaticData
