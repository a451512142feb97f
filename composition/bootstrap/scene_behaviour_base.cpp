/*
 * Joins the scene bootstrap to a container that already exists; without one, the null result ends
 * the start before any registration.
 */
#include "composition/bootstrap/scene_behaviour_base.h"

namespace Kivo::Bootstrap {

SceneBehaviourBase::SceneBehaviourBase() : BootstrapBehaviourBase(ServiceType, "Scene Behaviour") {}

std::shared_ptr<Services::Service> SceneBehaviourBase::TakeContainer(std::shared_ptr<const Settings::KivoSettings>) {
  Services::Service* container = Services::Service::Container();
  if (container == nullptr) {
    Error("No service container: the first scene must carry the project bootstrap", true);
    return nullptr;
  }
  // Shares ownership, so the container lives at least as long as this bootstrap holds it.
  return container->shared_from_this();
}

}  // namespace Kivo::Bootstrap
