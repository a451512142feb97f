/*
 * Enters GameBehaviour in the engine's component registry, as scene components are.
 */
#include "game/bootstrap/game_behaviour.h"

#include "engine/scene/component_registry.h"

namespace App::Scripts::Bootstrap {

ENGINE_COMPONENT(GameBehaviour)

}  // namespace App::Scripts::Bootstrap
