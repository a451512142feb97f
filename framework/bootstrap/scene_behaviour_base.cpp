/*
 * Runs one scene's services inside the container that already exists. When the settings or the
 * container are missing, Awake stops before registering, and OnDestroy then has nothing to tear
 * down.
 */
#include "framework/bootstrap/scene_behaviour_base.h"

#include "engine/core/ref.h"
#include "framework/resources/resources_extensions.h"

namespace Kivo::Bootstrap {

void SceneBehaviourBase::Awake() {
  if (!Setup()) return;
  RegisterGameServices();
  StartAsync().Detach();
}

bool SceneBehaviourBase::Setup() {
  _settings = Extensions::ResourcesExtensions::LoadResources<KivoSettings>(_sourceSettings);
  if (!_settings) return false;
  Services::Service* container = Services::Service::Container();
  if (container == nullptr) {
    Error("No service container: the first scene must carry the project bootstrap", true);
    return false;
  }
  // Shared ownership keeps the container alive until OnDestroy has used it, even if the project
  // bootstrap goes first.
  _container = container->shared_from_this();
  return true;
}

Engine::Task<> SceneBehaviourBase::StartAsync() {
  const Engine::Ref<SceneBehaviourBase> self(this);
  co_await _container->SetupFromBehaviourAsync(ServiceType);
  // The scene may be gone by the time the set-up ends.
  if (self) PostAwake();
}

void SceneBehaviourBase::OnDestroy() {
  if (!_container) return;
  _container->DestroyFromBehaviour(ServiceType);
  Debug("'Scene Behaviour' destroyed", _settings->Debug);
}

}  // namespace Kivo::Bootstrap
