#include "game/bootstrap/game_behaviour.h"

#include "engine/scene/component_registry.h"
#include "game/services/spawner/spawner_service.h"

namespace App::Scripts::Bootstrap {

void GameBehaviour::RegisterGameServices() {
  RegisterService<Services::Spawner::ISpawnerService>(std::make_shared<Services::Spawner::SpawnerService>());
}

ENGINE_COMPONENT(GameBehaviour)

}  // namespace App::Scripts::Bootstrap
