#include "game/bootstrap/project_behaviour.h"

#include "engine/scene/component_registry.h"

namespace App::Scripts::Bootstrap {

void ProjectBehaviour::PostAwake() {
  Info("Kivo services are ready; the game itself is not built yet", true);
}

ENGINE_COMPONENT(ProjectBehaviour)

}  // namespace App::Scripts::Bootstrap
