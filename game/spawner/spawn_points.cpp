// The spawn points carry no code; templates and scenes name them.

#include "engine/scene/component_registry.h"
#include "game/spawner/enemy_spawn_point.h"
#include "game/spawner/player_spawn_point.h"

namespace App::Scripts::Services::Spawner {

ENGINE_COMPONENT(PlayerSpawnPoint)
ENGINE_COMPONENT(EnemySpawnPoint)

}  // namespace App::Scripts::Services::Spawner
